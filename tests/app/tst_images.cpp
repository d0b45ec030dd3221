/*
 * Checks the generated image set in three ways. A JSON table listing path, size and kind is read
 * into m_rows once; every listed image is then opened from the compiled-in resources, its size is
 * checked, it must not be a single colour, and its kind decides the alpha rule. A second, fixed
 * list covers the images the shell opens. Pressed and focused variants must differ from the normal
 * one, and the Windows icon must hold its sizes. Finally the generator is run as a process on
 * small tables: bad rows must stop it with a message and no .qrc, and a good row must produce the
 * image and its .qrc entry.
 */
#include "fixtures/testenv.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

// The generated images are compiled in where the code opens them, at the size the table promises,
// and each one is a drawn picture rather than an empty or flat placeholder.
class TestImages : public QObject
{
    Q_OBJECT

    struct Row
    {
        // Path relative to the image resource root.
        QString path;
        // Width and height as promised by the table.
        QSize size;
        // Decides which alpha check applies: background, chevron or anything else.
        QString kind;
    };

    // Filled once in initTestCase and reused by the data function and statesLookDifferent.
    QVector<Row> m_rows;

    // Compiled-in images live under :/resource/image/, mirroring the table paths.
    static QString resourcePath(const QString &path) { return QStringLiteral(":/resource/image/") + path; }

    // Compares every pixel with the top-left one; a single differing pixel is enough to count as
    // drawn.
    static bool isFlat(const QImage &image)
    {
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != first)
                    return false;
            }
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QFile file(QStringLiteral(OSTREL_IMAGE_TABLE));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        // Expects an object with an "images" array; missing keys read as empty strings or 0, which
        // the size comparison then catches.
        const QJsonArray images = QJsonDocument::fromJson(file.readAll()).object().value("images").toArray();
        for (const QJsonValue &value : images) {
            const QJsonObject row = value.toObject();
            const QJsonArray size = row.value("size").toArray();
            m_rows.append({row.value("path").toString(), QSize(size.at(0).toInt(), size.at(1).toInt()),
                           row.value("kind").toString()});
        }
        // An empty table would leave the data-driven test with no rows and let it pass vacuously.
        QVERIFY(!m_rows.isEmpty());
    }

    void everyTableImageIsCompiledInAndDrawn_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("kind");
        for (const Row &row : qAsConst(m_rows))
            QTest::newRow(qPrintable(row.path)) << row.path << row.size << row.kind;
    }
    void everyTableImageIsCompiledInAndDrawn()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(QString, kind);
        QVERIFY(QFile::exists(resourcePath(path)));
        // Converted to ARGB32 so that pixel() and qAlpha read the same way whatever format the
        // file was stored in.
        const QImage image = QImage(resourcePath(path)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), size);
        QVERIFY2(!isFlat(image), "a single flat colour");

        if (kind == QLatin1String("background")) {
            // A border image behind the whole view: nothing of the window may show through.
            bool opaque = true;
            // Stops at the first pixel that isn't fully opaque.
            for (int y = 0; y < image.height() && opaque; ++y) {
                for (int x = 0; x < image.width() && opaque; ++x)
                    opaque = qAlpha(image.pixel(x, y)) == 255;
            }
            QVERIFY2(opaque, "a background lets the window show through");
        } else if (kind != QLatin1String("chevron")) {
            // Buttons, marks and icons are round or rounded: their corners must let the page through,
            // or they show as boxes on the white and grey bars.
            for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                                        QPoint(size.width() - 1, size.height() - 1)})
                QCOMPARE(qAlpha(image.pixel(corner)), 0);
        }
    }

    // The images the shell and the connection wizard open, at the sizes their widgets are laid out for.
    void shellImagesArePresent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        const QSize tile(200, 200), bar(40, 40), header(30, 30);
        // An invalid QSize means only presence is checked, not the size.
        QTest::newRow("landscape background") << "home/main_bg_landscape.png" << QSize();
        QTest::newRow("portrait background") << "home/main_bg_portrait.png" << QSize();
        QTest::newRow("logo") << "home/main_logo.png" << QSize();
        // Expands to normal/pressed pairs, e.g. home/btn_main_monitor_nor.png and
        // home/btn_main_monitor_pre.png, each 200 by 200.
        for (const char *name : {"monitor", "loading", "trouble", "update"}) {
            for (const char *state : {"nor", "pre"}) {
                const QString path = QStringLiteral("home/btn_main_%1_%2.png").arg(name, state);
                QTest::newRow(qPrintable(path)) << path << tile;
            }
        }
        for (const char *name : {"data", "info", "set"}) {
            for (const char *state : {"nor", "pre"}) {
                const QString path = QStringLiteral("home/btn_title_%1_%2.png").arg(name, state);
                QTest::newRow(qPrintable(path)) << path << bar;
            }
        }
        for (const char *name : {"monitor", "graph", "cycle", "idu"}) {
            for (const char *state : {"nor", "pre"}) {
                const QString path = QStringLiteral("comm/ic_bottom_%1_%2.png").arg(name, state);
                QTest::newRow(qPrintable(path)) << path << bar;
            }
        }
        for (const char *name : {"back", "next"}) {
            for (const char *state : {"nor", "pre"}) {
                const QString path = QStringLiteral("comm/btn_header_%1_%2.png").arg(name, state);
                QTest::newRow(qPrintable(path)) << path << header;
            }
        }
        QTest::newRow("back arrow") << "comm/arw_back_nor.png" << QSize();
        QTest::newRow("back arrow focused") << "comm/arw_back_foc.png" << QSize();
        QTest::newRow("row arrow") << "comm/list_arw.png" << QSize(7, 15);
        QTest::newRow("busy wheel") << "comm/loading.png" << QSize(114, 114);
        QTest::newRow("check box") << "comm/chk_enb.png" << QSize(20, 20);
        QTest::newRow("check box checked") << "comm/chk_sel.png" << QSize(20, 20);
        QTest::newRow("check mark") << "idu/icon_chk.png" << QSize(52, 52);
        QTest::newRow("green lamp") << "data/icon_led_g.png" << QSize(44, 44);
        QTest::newRow("red lamp") << "data/icon_led_r.png" << QSize(44, 44);
    }
    void shellImagesArePresent()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image(resourcePath(path));
        QVERIFY2(!image.isNull(), qPrintable(resourcePath(path)));
        // Size is compared only where the row gave one.
        if (size.isValid())
            QCOMPARE(image.size(), size);
    }

    // A pressed or focused state that looks like the normal one gives the user no feedback.
    void statesLookDifferent()
    {
        // Table paths go into a set so the existence of each variant can be checked in constant
        // time.
        QSet<QString> paths;
        for (const Row &row : qAsConst(m_rows))
            paths.insert(row.path);
        int pairs = 0;
        for (const Row &row : qAsConst(m_rows)) {
            if (!row.path.endsWith(QLatin1String("_nor.png")))
                continue;
            const QImage normal(resourcePath(row.path));
            for (const char *state : {"_pre.png", "_foc.png"}) {
                QString other = row.path;
                // Derives the variant name, e.g. x_nor.png becomes x_pre.png, then x_foc.png.
                other.replace(QLatin1String("_nor.png"), QLatin1String(state));
                if (!paths.contains(other))
                    continue;
                ++pairs;
                const QImage variant(resourcePath(other));
                QCOMPARE(variant.size(), normal.size());
                // Both images are compared pixel by pixel after conversion to one format, so a
                // difference in storage format alone can't count as a visible difference.
                QVERIFY2(variant.convertToFormat(QImage::Format_ARGB32) !=
                             normal.convertToFormat(QImage::Format_ARGB32),
                         qPrintable(other));
            }
        }
        // At least one pair must have been compared, or the test would prove nothing.
        QVERIFY(pairs > 0);
    }

    void windowsIconHoldsSeveralSizes()
    {
        QImageReader reader(resourcePath(QStringLiteral("icon/app_icon.ico")));
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        QList<int> sides;
        // Every image stored in the .ico is read, must be square and must not be a single colour.
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.width(), image.height());
            QVERIFY2(!isFlat(image), qPrintable(QString::number(image.width())));
            sides.append(image.width());
        }
        // The sides must appear in exactly this order in the file.
        QCOMPARE(sides, QList<int>({256, 48, 32, 16}));
    }

    // The generator stops the build with a message naming the row, and leaves no .qrc behind that
    // would compile in a half-drawn set.
    void generatorRejectsBadRows_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("message");
        // The expected text is a fragment of the generator's error output, not the full message.
        QTest::newRow("path outside the output") << R"({"path": "../escape.png", "size": [10, 10], "kind": "lamp"})"
                                                 << "path must be";
        QTest::newRow("absolute path") << R"({"path": "/tmp/x.png", "size": [10, 10], "kind": "lamp"})"
                                       << "path must be";
        QTest::newRow("other file type") << R"({"path": "a/b.svg", "size": [10, 10], "kind": "lamp"})"
                                         << "path must be";
        QTest::newRow("zero size") << R"({"path": "a/b.png", "size": [0, 10], "kind": "lamp"})"
                                   << "size must be";
        QTest::newRow("no kind") << R"({"path": "a/b.png", "size": [10, 10]})"
                                 << "no kind";
        QTest::newRow("unknown kind") << R"({"path": "a/b.png", "size": [10, 10], "kind": "sparkle"})"
                                      << "unknown kind";
        QTest::newRow("unknown glyph")
            << R"({"path": "a/b.png", "size": [40, 40], "kind": "tile", "glyph": "kettle", "state": "nor"})"
            << "unknown glyph";
        QTest::newRow("unknown state")
            << R"({"path": "a/b.png", "size": [40, 40], "kind": "tile", "glyph": "home", "state": "hover"})"
            << "\"state\" must be";
        QTest::newRow("unknown colour") << R"({"path": "a/b.png", "size": [40, 40], "kind": "lamp", "colour": "teal"})"
                                        << "unknown colour";
        QTest::newRow("icon sizes disagree")
            << R"({"path": "a/b.ico", "size": [32, 32], "kind": "appicon", "sizes": [16, 32]})"
            << "sizes";
        // This row holds two objects with the same path; they become two elements of the array
        // when spliced in.
        QTest::newRow("listed twice") << R"({"path": "a/b.png", "size": [8, 8], "kind": "lamp"},
                                            {"path": "a/b.png", "size": [8, 8], "kind": "lamp"})"
                                      << "listed twice";
    }
    void generatorRejectsBadRows()
    {
        QFETCH(QString, row);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile table(dir.filePath("table.json"));
        QVERIFY(table.open(QIODevice::WriteOnly));
        // Each row is spliced into an "images" array to form a complete table.
        table.write(QStringLiteral(R"({"images": [%1]})").arg(row).toUtf8());
        table.close();

        QProcess generator;
        // OSTREL_IMAGEGEN is the path of the generator binary; the output goes to a sub-folder so
        // a "../" path would land directly in the temporary dir.
        generator.start(QStringLiteral(OSTREL_IMAGEGEN), {"--table", table.fileName(), "--out", dir.filePath("out")});
        QVERIFY(generator.waitForFinished(60000));
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        // Exit code 1 after a normal exit, not a crash.
        QCOMPARE(generator.exitCode(), 1);
        QVERIFY2(QString::fromUtf8(generator.readAllStandardError()).contains(message), qPrintable(message));
        QVERIFY(!QFile::exists(dir.filePath("out/images.qrc")));
        // "../escape.png" relative to dir/out would be dir/escape.png, so its absence shows that
        // nothing was written outside the output.
        QVERIFY(!QFile::exists(dir.filePath("escape.png")));
    }

    void generatorWritesImagesAndQrc()
    {
        QTemporaryDir dir;
        QFile table(dir.filePath("table.json"));
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write(R"({"images": [{"path": "data/lamp.png", "size": [12, 12], "kind": "lamp", "colour": "red"}]})");
        table.close();
        QProcess generator;
        // With --out at the temporary dir, images go under resource/image/ and images.qrc sits at
        // the top.
        generator.start(QStringLiteral(OSTREL_IMAGEGEN), {"--table", table.fileName(), "--out", dir.path()});
        QVERIFY(generator.waitForFinished(60000));
        QCOMPARE(generator.exitCode(), 0);
        QCOMPARE(QImage(dir.filePath("resource/image/data/lamp.png")).size(), QSize(12, 12));
        QFile qrc(dir.filePath("images.qrc"));
        QVERIFY(qrc.open(QIODevice::ReadOnly));
        // The .qrc lists the image by its path relative to the .qrc file.
        QVERIFY(qrc.readAll().contains("<file>resource/image/data/lamp.png</file>"));
    }
};

OSTREL_TEST_MAIN(TestImages)
#include "tst_images.moc"
