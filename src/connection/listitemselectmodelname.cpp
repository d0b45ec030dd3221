/*
 * A model-list row widget over a designer form: setText and text go to the name label, setChecked
 * and isChecked to the check box, and clicked comes from either a press on the row or a click on
 * the box.
 */
#include "connection/listitemselectmodelname.h"

#include "connection/wizardpagepainting.h"
#include "ui_listitemselectmodelname.h"

#include <QMouseEvent>

listItemSelectModelName::listItemSelectModelName(QWidget *parent) : QWidget(parent), ui(new Ui::listItemSelectModelName)
{
    ui->setupUi(this);
    connect(ui->checkBox, &QCheckBox::clicked, this, &listItemSelectModelName::clicked);
}

listItemSelectModelName::~listItemSelectModelName()
{
    delete ui;
}

void listItemSelectModelName::setChecked(bool checked)
{
    ui->checkBox->setChecked(checked);
}

bool listItemSelectModelName::isChecked() const
{
    return ui->checkBox->isChecked();
}

QString listItemSelectModelName::text() const
{
    return ui->label_modelName->text();
}

void listItemSelectModelName::setText(const QString &text)
{
    ui->label_modelName->setText(text);
}

void listItemSelectModelName::mousePressEvent(QMouseEvent *event)
{
    // Accepted so the press does not propagate to the list behind the row.
    event->accept();
    emit clicked();
}

void listItemSelectModelName::paintEvent(QPaintEvent *)
{
    wizardpage::paintStyledBackground(this);
}
