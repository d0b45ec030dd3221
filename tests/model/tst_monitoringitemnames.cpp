/*
 * Tests the process-wide MonitoringItemNames dictionary, which maps each of 1409 positions to a
 * key, a caption source text and a translated caption. initTestCase installs the English
 * translator and then builds the dictionary, so every later case reads English captions.
 * Data-driven cases check that enumerators equal their positions, that spans of consecutive
 * enumerators keep their lengths, and that captions and caption sources are as expected. Further
 * cases check that lookups of unknown keys and out-of-range positions return empty results. The
 * Korean translation is checked through a local translator, which is installed only briefly to
 * show that captions do not change once built.
 */
#include "fixtures/testenv.h"

#include "model/monitoringitemnames.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

// The dictionary is built once per process, so every test in this file sees the captions that
// were translated when the first test called instance(): initTestCase installs the English
// translator before that, the way the application installs its translator at start.
class TestMonitoringItemNames : public QObject
{
    Q_OBJECT

private:
    // Kept as a member so the translator outlives every test function; installTranslator does not
    // take ownership, so a local translator would be destroyed while still installed.
    QTranslator m_english;

private slots:
    void initTestCase()
    {
        // A failed load stops the run here, before any caption is built from an empty translation.
        QVERIFY(m_english.load(QStringLiteral(":/resource/localization/ostrel_en.qm")));
        QVERIFY(QCoreApplication::installTranslator(&m_english));
        // Calling instance() now fixes the captions while only English is installed.
        QVERIFY(MonitoringItemNames::instance() != nullptr);
    }

    void keysAreUniqueAndWellFormed()
    {
        const MonitoringItemNames *names = MonitoringItemNames::instance();
        // Agrees with positions_data, whose last row is position 1408.
        QCOMPARE(MonitoringItemNames::count(), 1409);
        // Allows 3 to 40 letters, digits or underscores, so empty keys, spaces and dashes all
        // fail.
        const QRegularExpression rule(QStringLiteral("^[A-Za-z0-9_]{3,40}$"));
        QSet<QString> seen;
        for (int i = 0; i < MonitoringItemNames::count(); ++i) {
            const QString &key = names->key(i);
            QVERIFY2(rule.match(key).hasMatch(), qPrintable(QStringLiteral("%1: '%2'").arg(i).arg(key)));
            QVERIFY2(!seen.contains(key), qPrintable(QStringLiteral("duplicate key '%1' at %2").arg(key).arg(i)));
            seen.insert(key);
            // Because keys are unique, indexOf must map each key back to its own position; a
            // repeated key would return the earlier index and fail here.
            QCOMPARE(names->indexOf(key), i);
        }
    }

    // Positions are a contract with recordings and table layouts; these anchor every block.
    void positions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("enumerator");
        // Each row pins a key to its position and to its enumerator; for example, air_temp must
        // sit at 348 and MonitoringItemNames::air_temp must equal 348.
        QTest::newRow("first") << 0 << "oper_mode" << int(MonitoringItemNames::oper_mode);
        QTest::newRow("nominal capacity")
            << 3 << "odu_nominal_capacity" << int(MonitoringItemNames::odu_nominal_capacity);
        QTest::newRow("sh trace") << 19 << "sh_trace" << int(MonitoringItemNames::sh_trace);
        QTest::newRow("ghp traces start")
            << 27 << "highpress_trace_ghp" << int(MonitoringItemNames::highpress_trace_ghp);
        QTest::newRow("sc trace ghp") << 33 << "sc_trace_ghp" << int(MonitoringItemNames::sc_trace_ghp);
        QTest::newRow("comp ratio ghp") << 34 << "comp_ratio_ghp" << int(MonitoringItemNames::comp_ratio_ghp);
        QTest::newRow("kestra traces start")
            << 37 << "highpress_trace_kestra" << int(MonitoringItemNames::highpress_trace_kestra);
        QTest::newRow("sc trace kestra") << 43 << "sc_trace_kestra" << int(MonitoringItemNames::sc_trace_kestra);
        QTest::newRow("ports start") << 95 << "port_accum_valve" << int(MonitoringItemNames::port_accum_valve);
        QTest::newRow("ghp ports") << 234 << "stater_power_ghp" << int(MonitoringItemNames::stater_power_ghp);
        QTest::newRow("actuators") << 273 << "inv1_target" << int(MonitoringItemNames::inv1_target);
        QTest::newRow("sensors") << 348 << "air_temp" << int(MonitoringItemNames::air_temp);
        // Keys are compared exactly as stored; the corrected spelling is checked to be absent in
        // unknownKeysAreNotFound.
        QTest::newRow("misspelt control") << 411 << "water_flow_cotrol" << int(MonitoringItemNames::water_flow_cotrol);
        QTest::newRow("misspelt target") << 453 << "chiller_taget_frequency"
                                         << int(MonitoringItemNames::chiller_taget_frequency);
        QTest::newRow("electric") << 476 << "inv1_input_current" << int(MonitoringItemNames::inv1_input_current);
        QTest::newRow("doas") << 688 << "doas_number" << int(MonitoringItemNames::doas_number);
        QTest::newRow("idu") << 757 << "idu_capacity" << int(MonitoringItemNames::idu_capacity);
        QTest::newRow("ghu") << 843 << "sidu_ghu_number" << int(MonitoringItemNames::sidu_ghu_number);
        QTest::newRow("two-set") << 938 << "idu_2set_setting_fan_step"
                                 << int(MonitoringItemNames::idu_2set_setting_fan_step);
        QTest::newRow("hru type") << 954 << "hru_gen_type" << int(MonitoringItemNames::hru_gen_type);
        QTest::newRow("hru gen5") << 1006 << "hru_gen5_pipe1_mode" << int(MonitoringItemNames::hru_gen5_pipe1_mode);
        QTest::newRow("test run") << 1055 << "testrun_type" << int(MonitoringItemNames::testrun_type);
        QTest::newRow("emergency") << 1071 << "emer_pc_ctrl" << int(MonitoringItemNames::emer_pc_ctrl);
        QTest::newRow("serial") << 1242 << "odu_serial_m" << int(MonitoringItemNames::odu_serial_m);
        // Noise band keys keep a capital F; the lower-cased form is checked to be absent.
        QTest::newRow("noise 31.5") << 1262 << "noise_31_5F" << int(MonitoringItemNames::noise_31_5F);
        QTest::newRow("noise overall") << 1286 << "noise_overall" << int(MonitoringItemNames::noise_overall);
        QTest::newRow("ecu") << 1287 << "ecu_hw_name" << int(MonitoringItemNames::ecu_hw_name);
        QTest::newRow("ai odu") << 1377 << "ai_odu_comm" << int(MonitoringItemNames::ai_odu_comm);
        QTest::newRow("last") << 1408 << "auto_tuning_counter_elec"
                              << int(MonitoringItemNames::auto_tuning_counter_elec);
    }
    void positions()
    {
        QFETCH(int, position);
        QFETCH(QString, key);
        QFETCH(int, enumerator);
        // When an enumerator equals its position, the enum can be passed straight to key() and
        // caption().
        QCOMPARE(enumerator, position);
        QCOMPARE(MonitoringItemNames::instance()->key(position), key);
    }

    // Callers register these runs by stepping from the first position, so the span must hold.
    void runsOfConsecutiveEntries_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("entries");
        using N = MonitoringItemNames;
        // Each row gives the first and last enumerator of a run and the run's length. Inserting or
        // removing an entry inside the run changes last - first + 1, so the row fails.
        QTest::newRow("basic targets") << int(N::highpress_target) << int(N::comp_ratio) << 11;
        // highpress_trace_ghp is 27 and sc_trace_kestra is 43, so 43 - 27 + 1 = 17 entries,
        // covering both the GHP and Kestra trace blocks.
        QTest::newRow("ghp into kestra") << int(N::highpress_trace_ghp) << int(N::sc_trace_kestra) << 17;
        QTest::newRow("comp steps") << int(N::comp_maxstep) << int(N::comp_minstep) << 4;
        QTest::newRow("engine ports") << int(N::port_fuel_gas1) << int(N::port_comp_oil1) << 4;
        QTest::newRow("fan steps") << int(N::fan1_high) << int(N::fan2_low) << 4;
        QTest::newRow("odu heaters") << int(N::port_sol_valve_odu) << int(N::port_heater2) << 4;
        // stater_power_ghp is 234, so this row holds only if port_inv2_preheat_kestra is 265.
        QTest::newRow("ghp into kestra ports") << int(N::stater_power_ghp) << int(N::port_inv2_preheat_kestra) << 32;
        QTest::newRow("kestra oil ports") << int(N::port_oil_control1_kestra) << int(N::snow_deep_kestra) << 4;
        QTest::newRow("fan actuators") << int(N::fan1_target) << int(N::main_eev) << 5;
        QTest::newRow("ghp into kestra actuators") << int(N::engine_target_ghp) << int(N::sc_eev_kestra) << 22;
        QTest::newRow("sensors") << int(N::air_temp) << int(N::inv2_discharge_temp) << 6;
        QTest::newRow("sc pipe sensors") << int(N::sc_pipe_in_temp) << int(N::inv1_ipm_temp) << 4;
    }
    void runsOfConsecutiveEntries()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, entries);
        // Only the distance is checked; the enumerators between the two ends are not examined.
        QCOMPARE(last - first + 1, entries);
    }

    void englishCaptions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("caption");
        // Expected English captions for positions 0 to 19 in order. Several equal their caption
        // source unchanged, for example "nominal_capacity" at position 3.
        const char *captions[] = {"Mode",
                                  "Error Unit number",
                                  "Error number",
                                  "nominal_capacity",
                                  "micom_ver",
                                  "eep_ver",
                                  "external_ver",
                                  "inv1_sw_version",
                                  "inv2_sw_version",
                                  "fan1_sw_version",
                                  "fan2_sw_version",
                                  "tx_packet_info",
                                  "rx_packet_info",
                                  "tx_type",
                                  "HighPress Target",
                                  "HighPress Trace",
                                  "LowPressTarget",
                                  "LowPress Trace",
                                  "SH Target",
                                  "SH Trace"};
        for (int i = 0; i < 20; ++i)
            QTest::newRow(MonitoringItemNames::captionSource(i)) << i << QString::fromUtf8(captions[i]);
        QTest::newRow("ghp block") << int(MonitoringItemNames::highpress_trace_ghp) << "GHP HighPress Trace";
        QTest::newRow("kestra block") << int(MonitoringItemNames::highpress_trace_kestra) << "Kestra HighPress Trace";
        // The caption is spelled differently from the key it belongs to.
        QTest::newRow("misspelt key") << int(MonitoringItemNames::stater_power_ghp) << "GHP Starter Power";
        // A noise band caption is just the band label.
        QTest::newRow("noise band") << int(MonitoringItemNames::noise_25F) << "25F";
    }
    void englishCaptions()
    {
        QFETCH(int, position);
        QFETCH(QString, caption);
        // Reads the caption fixed when the dictionary was built in initTestCase.
        QCOMPARE(MonitoringItemNames::instance()->caption(position), caption);
    }

    // The four version entries translate a text without the "odu_" prefix, so a translation of
    // the key itself must not be what the dictionary shows.
    void captionSourceDropsOduPrefix_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("source");
        // For odu_nominal_capacity the source is "nominal_capacity"; the plain entry shows that
        // other keys are their own source.
        QTest::newRow("capacity") << int(MonitoringItemNames::odu_nominal_capacity) << "nominal_capacity";
        QTest::newRow("micom") << int(MonitoringItemNames::odu_micom_ver) << "micom_ver";
        QTest::newRow("eep") << int(MonitoringItemNames::odu_eep_ver) << "eep_ver";
        QTest::newRow("external") << int(MonitoringItemNames::odu_external_ver) << "external_ver";
        QTest::newRow("plain entry") << int(MonitoringItemNames::inv1_sw_version) << "inv1_sw_version";
    }
    void captionSourceDropsOduPrefix()
    {
        QFETCH(int, position);
        QFETCH(QString, source);
        // captionSource returns a char pointer, so it is converted before comparing.
        QCOMPARE(QString::fromLatin1(MonitoringItemNames::captionSource(position)), source);
    }

    // Every caption source has a Korean text, and it is not just the source echoed back.
    void koreanCaptionsCoverEveryEntry()
    {
        // Loaded into a local translator and queried directly, never installed, so the dictionary
        // and the English translator are untouched.
        QTranslator korean;
        QVERIFY(korean.load(QStringLiteral(":/resource/localization/ostrel_ko.qm")));
        // Matches any precomposed Hangul syllable, U+AC00 to U+D7A3.
        const QRegularExpression hangul(QStringLiteral("[\\x{AC00}-\\x{D7A3}]"));
        int withHangul = 0;
        for (int i = 0; i < MonitoringItemNames::count(); ++i) {
            const char *source = MonitoringItemNames::captionSource(i);
            // Looked up under the "QObject" context using the raw source text; an empty result
            // means there is no entry.
            const QString text = korean.translate("QObject", source);
            QVERIFY2(!text.isEmpty(), source);
            QVERIFY2(text != QLatin1String(source), source);
            if (hangul.match(text).hasMatch())
                ++withHangul;
        }
        // A few captions are pure abbreviations (IPv4, DTC1, ...); the rest must be Korean.
        QVERIFY(withHangul > MonitoringItemNames::count() * 9 / 10);
        // Two exact texts pin specific translations, beyond the coverage counts above.
        QCOMPARE(korean.translate("QObject", "highpress_target"), QStringLiteral("고압 목표"));
        QCOMPARE(korean.translate("QObject", "main_eev"), QStringLiteral("메인 전자팽창밸브"));
    }

    void unknownKeysAreNotFound_data()
    {
        QTest::addColumn<QString>("text");
        // Key lookup is case-sensitive, so a lower-cased form of a stored key is not found.
        QTest::newRow("lower-cased capital") << "fault_diagnosis_warning1";
        QTest::newRow("lower-cased band") << "noise_25f";
        QTest::newRow("corrected spelling") << "water_flow_control";
        // Caption sources are not keys; the matching key here is odu_nominal_capacity.
        QTest::newRow("caption source, not key") << "nominal_capacity";
        QTest::newRow("empty") << "";
        // Lookup text is not trimmed.
        QTest::newRow("trailing space") << "oper_mode ";
    }
    void unknownKeysAreNotFound()
    {
        QFETCH(QString, text);
        const MonitoringItemNames *names = MonitoringItemNames::instance();
        // Absent text gives -1, and contains() must agree with it.
        QCOMPARE(names->indexOf(text), -1);
        QVERIFY(!names->contains(text));
    }

    // A run stepped one past its end, or a bad position, must read an empty entry, not crash.
    void positionsOutOfRangeGiveEmptyEntry_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("negative") << -1;
        // ItemCount is the first position past the last entry.
        QTest::newRow("one past the end") << int(MonitoringItemNames::ItemCount);
        QTest::newRow("far") << 100000;
    }
    void positionsOutOfRangeGiveEmptyEntry()
    {
        QFETCH(int, position);
        const MonitoringItemNames *names = MonitoringItemNames::instance();
        // Out-of-range positions return empty strings instead of reading outside the table.
        QVERIFY(names->key(position).isEmpty());
        QVERIFY(names->caption(position).isEmpty());
        // Passes whether captionSource returns a null pointer or an empty string, since QString
        // compares null and empty as equal.
        QCOMPARE(QString::fromLatin1(MonitoringItemNames::captionSource(position)), QString());
    }

    void captionsAreFixedOnceBuilt()
    {
        // Installs Korean after the dictionary exists and asks for it again; the same object and
        // the English caption must come back.
        MonitoringItemNames *first = MonitoringItemNames::instance();
        const QString before = first->caption(MonitoringItemNames::oper_mode);
        QTranslator korean;
        QVERIFY(korean.load(QStringLiteral(":/resource/localization/ostrel_ko.qm")));
        QVERIFY(QCoreApplication::installTranslator(&korean));
        MonitoringItemNames *second = MonitoringItemNames::instance();
        // Removed straight after the call, before any check can return early, so Korean is never
        // left installed for later test functions.
        QCoreApplication::removeTranslator(&korean);
        QCOMPARE(second, first);
        QCOMPARE(second->caption(MonitoringItemNames::oper_mode), before);
        QCOMPARE(before, QStringLiteral("Mode"));
    }
};

OSTREL_TEST_MAIN(TestMonitoringItemNames)
#include "tst_monitoringitemnames.moc"
