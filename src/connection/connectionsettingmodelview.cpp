/*
 * Handles the model page: product family and group, outdoor-unit index, indoor and heat-recovery
 * unit counts, refrigerant and four site texts. Each editable field writes to Settings as it
 * changes, and the labels follow Settings change signals. Limits come from the product-group node
 * that matches petStr at depth 2 of the current model tree. updateUnitCounts applies them at
 * construction and again from the handlers for family and group changes.
 */
#include "connection/connectionsettingmodelview.h"

#include "app/harshintvalidator.h"
#include "connection/wizardpagepainting.h"
#include "model/catalogue.h"
#include "model/modeltreenode.h"
#include "model/modelutil.h"
#include "model/settings.h"
#include "ui_view_connection_model.h"

namespace {

// Without a known product group nothing is clamped: one index above the outdoor-unit page's highest row.
constexpr int kNoGroupOduIndex = 4;
// This is the indoor-unit ceiling when no group is known, and also the bound of the validator
// installed at construction.
constexpr int kNoGroupIduCount = 64;
constexpr int kMaxHruCount = 16;

const ModelTreeNode *currentProductGroup()
{
    ModelTreeNode *tree = ModelUtil::instance()->currentModelTree();
    // No tree, or no node of that name, gives null, and the limits fall back to the constants
    // above.
    return tree ? tree->findByNameAtDepth(Settings::instance()->petStr(), 2) : nullptr;
}

// These are free functions so onCountTextChanged can take a plain function pointer for either
// field.
void storeIdu(int count)
{
    Settings::instance()->setIdu(count);
}

void storeHru(int count)
{
    Settings::instance()->setHru(count);
}

} // namespace

ConnectionSettingModelView::ConnectionSettingModelView(QWidget *parent)
    : QWidget(parent), ui(new Ui::view_connection_model)
{
    ui->setupUi(this);
    ui->verticalLayout->setAlignment(Qt::AlignTop);
    connect(ui->titleLeftButton, &QPushButton::clicked, this, &ConnectionSettingModelView::titleLeftClicked);
    connect(ui->titleRightButton, &QPushButton::clicked, this, &ConnectionSettingModelView::titleRightClicked);

    // The counts are brought within the group's limits before the fields show them.
    updateUnitCounts();

    Settings *settings = Settings::instance();
    connect(ui->widget_2, &MouseEventView::clicked, this, &ConnectionSettingModelView::showModelTypeView);
    ui->label_3->setText(settings->productStr());
    connect(settings, &Settings::productStrChanged, this, &ConnectionSettingModelView::onProductStrChanged);

    connect(ui->widget_3, &MouseEventView::clicked, this, &ConnectionSettingModelView::showPetNameView);
    ui->label_5->setText(settings->petStr());
    connect(settings, &Settings::petStrChanged, this, &ConnectionSettingModelView::onPetStrChanged);

    connect(ui->widget_4, &MouseEventView::clicked, this, &ConnectionSettingModelView::showODUView);
    showOduCount();
    connect(settings, &Settings::oduChanged, this, &ConnectionSettingModelView::showOduCount);

    // On first display the stored count shows unchanged; the group's limit applies from the first change.
    ui->lineEdit->setText(QString::number(settings->idu()));
    // This replaces the validator that updateUnitCounts set above with the 64 ceiling; the group's
    // limit returns at the next family or group change.
    setIduValidator(kNoGroupIduCount);
    // Every text change, including setText calls from updateUnitCounts, goes through
    // onCountTextChanged and is stored.
    connect(ui->lineEdit, &QLineEdit::textChanged, this, [this] { onCountTextChanged(ui->lineEdit, storeIdu); });

    ui->lineEdit_2->setText(QString::number(settings->hru()));
    // The heat-recovery range is fixed at 0 to 16 for every group; the validator is parented to
    // the field.
    ui->lineEdit_2->setValidator(new HarshIntValidator(0, kMaxHruCount, ui->lineEdit_2));
    connect(ui->lineEdit_2, &QLineEdit::textChanged, this, [this] { onCountTextChanged(ui->lineEdit_2, storeHru); });

    connect(ui->widget_7, &MouseEventView::clicked, this, &ConnectionSettingModelView::showRefrigerantTypeView);
    showRefrigerant();
    connect(settings, &Settings::refrigerantTypeChanged, this, &ConnectionSettingModelView::showRefrigerant);

    ui->lineEdit_3->setText(settings->distributor());
    ui->lineEdit_4->setText(settings->installer());
    ui->lineEdit_5->setText(settings->productModelName());
    ui->lineEdit_6->setText(settings->installedPlace());
    // The site texts are stored on each keystroke without checks.
    connect(ui->lineEdit_3, &QLineEdit::textChanged, settings, &Settings::setDistributor);
    connect(ui->lineEdit_4, &QLineEdit::textChanged, settings, &Settings::setInstaller);
    connect(ui->lineEdit_5, &QLineEdit::textChanged, settings, &Settings::setProductModelName);
    connect(ui->lineEdit_6, &QLineEdit::textChanged, settings, &Settings::setInstalledPlace);
}

ConnectionSettingModelView::~ConnectionSettingModelView()
{
    delete ui;
}

QString ConnectionSettingModelView::iduCountText() const
{
    return ui->lineEdit->text();
}

QString ConnectionSettingModelView::hruCountText() const
{
    return ui->lineEdit_2->text();
}

QString ConnectionSettingModelView::distributorText() const
{
    return ui->lineEdit_3->text();
}

QString ConnectionSettingModelView::installerText() const
{
    return ui->lineEdit_4->text();
}

QString ConnectionSettingModelView::modelText() const
{
    return ui->lineEdit_5->text();
}

QString ConnectionSettingModelView::siteNameText() const
{
    return ui->lineEdit_6->text();
}

int ConnectionSettingModelView::maxOduIndex() const
{
    // A group recorded without limits (0) counts as unlimited: an index of -1 would empty the plant.
    const ModelTreeNode *group = currentProductGroup();
    // For example, a limit of 3 gives index 2, and a limit of 0 gives 4.
    if (!group || group->oduCountLimit() <= 0)
        return kNoGroupOduIndex;
    return group->oduCountLimit() - 1;
}

int ConnectionSettingModelView::maxIduCount() const
{
    const ModelTreeNode *group = currentProductGroup();
    if (!group || group->iduCountLimit() <= 0)
        return kNoGroupIduCount;
    // Unlike the outdoor value, this is a count rather than an index, so a limit of 32 stays 32.
    return group->iduCountLimit();
}

bool ConnectionSettingModelView::isHruSupported() const
{
    using namespace catalogue;
    const Settings *settings = Settings::instance();
    // Heat recovery is allowed for the family, or for a group in the list below; the names are
    // compared exactly, case included.
    if (settings->productStr() == family::KestraHR)
        return true;
    const QString group = settings->petStr();
    const QLatin1String hrGroups[] = {model::KestraSHPHR, model::Kestra5HR, model::KestraIVHR,
                                      model::FentaIIHR,   model::FentaIVHR, model::FentaVHR};
    for (const QLatin1String &name : hrGroups) {
        if (group == name)
            return true;
    }
    return false;
}

void ConnectionSettingModelView::updateUnitCounts()
{
    Settings *settings = Settings::instance();
    const int oduIndex = maxOduIndex();
    const int iduTop = maxIduCount();

    // The outdoor index is only lowered to the limit, never raised.
    if (oduIndex < settings->odu())
        settings->setOdu(oduIndex);

    if (isHruSupported()) {
        ui->widget_6->setEnabled(true);
    } else {
        ui->widget_6->setEnabled(false);
        // Rewriting the field fires textChanged, which stores 0 once more through storeHru.
        settings->setHru(0);
        ui->lineEdit_2->setText(QString::number(settings->hru()));
    }

    setIduValidator(iduTop);
    // For example, with a limit of 32 the text "48" becomes "32". An empty field reads as 0 and is
    // not clamped here.
    if (ui->lineEdit->text().toInt() > iduTop)
        ui->lineEdit->setText(QString::number(iduTop));
    // An empty field becomes 1, while a typed 0 is kept.
    if (ui->lineEdit->text().isEmpty())
        ui->lineEdit->setText(QStringLiteral("1"));
}

void ConnectionSettingModelView::setIduValidator(int top)
{
    const QValidator *old = ui->lineEdit->validator();
    ui->lineEdit->setValidator(new HarshIntValidator(0, top, ui->lineEdit));
    // The old validator is deleted only after the field holds the new one.
    delete old;
}

void ConnectionSettingModelView::onCountTextChanged(QLineEdit *field, void (*store)(int))
{
    const QString text = field->text();
    // Leading zeros and a plus sign would be read as numbers; the field shows the count it stores.
    if ((text.size() >= 2 && text.startsWith(QLatin1Char('0'))) || text.startsWith(QLatin1Char('+'))) {
        field->setText(QStringLiteral("0"));
        store(0);
        return;
    }
    // An empty field converts to 0, so clearing it stores 0.
    store(text.toInt());
}

void ConnectionSettingModelView::onProductStrChanged()
{
    Settings *settings = Settings::instance();
    ui->label_3->setText(settings->productStr());
    const QStringList groups = ModelUtil::instance()->productGroupNames(settings->productStr());
    if (groups.isEmpty()) {
        // With no groups, only the label changes; petStr keeps its old value, and updateUnitCounts
        // looks up limits by that name.
        ui->label_5->setText(QStringLiteral("petStr not found"));
    } else {
        // A new family starts on its first group.
        settings->setPetStr(groups.first());
        ui->label_5->setText(settings->petStr());
    }
    updateUnitCounts();
}

void ConnectionSettingModelView::onPetStrChanged()
{
    ui->label_5->setText(Settings::instance()->petStr());
    updateUnitCounts();
}

void ConnectionSettingModelView::showOduCount()
{
    // A count outside the four names shows nothing rather than reading past the list.
    const Settings *settings = Settings::instance();
    ui->label_8->setText(settings->oduCountNames().value(settings->odu()));
}

void ConnectionSettingModelView::showRefrigerant()
{
    const Settings *settings = Settings::instance();
    // QStringList::value gives an empty string for an unknown type, so the label stays blank.
    ui->label_18->setText(settings->refrigerantTypeNames().value(settings->refrigerantType()));
}

void ConnectionSettingModelView::paintEvent(QPaintEvent *)
{
    wizardpage::paintStyledBackground(this);
}

void ConnectionSettingModelView::initPainter(QPainter *painter) const
{
    QWidget::initPainter(painter);
    wizardpage::initAntialiasedPainter(painter);
}
