#include "app/KontaloRegistry.h"
#include "tests/e2e/ProgramTest.h"

#include <QImage>

namespace {

TEST_F(ProgramTest, YieldFrameKeepsTheChosenPeriodAndShare)
{
    const QString picture = tempDir.path() + "/ertrag.png";
    Run r = run({"show 1610", "select ComboBoxInbetriebnahmejahr 3", "select ComboBoxEigenverbrauchsanteil 4",
                 "print GroupBoxGrundlagenEEG", "print MemoBerechnungsweg", "grab " + picture, "action EditCopy1", "quit"});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.dialogLog.isEmpty()) << r.dialogLog.join('\n').toStdString();
    for (const QString& line : r.scriptLog)
        EXPECT_FALSE(line.contains("ERROR")) << line.toStdString();
    const QString report = r.scriptLog.filter("MemoBerechnungsweg=").value(0);
    EXPECT_TRUE(report.contains("Jahr der Inbetriebnahme: 2012\\n")) << report.toStdString();
    EXPECT_TRUE(report.contains("Der Eigenverbrauchsanteil beträgt: 40 %\\n"));
    EXPECT_TRUE(report.contains("Mittelung Einspeisevergütung:"));

    const QImage shot(picture);
    EXPECT_GE(shot.width(), 640);
    EXPECT_GE(shot.height(), 400);

    MKontaloRegistry reg;
    EXPECT_EQ(reg.ReadInteger("ErtragFrame", "InbetriebnahmejahrIndex", -1), 3);
    EXPECT_EQ(reg.ReadInteger("ErtragFrame", "Eigenverbrauchsanteil", -1), 4);
    EXPECT_EQ(reg.ReadInteger("ErtragFrame", "SpezifischerErtragIndex", -1), 3);
    EXPECT_EQ(reg.ReadInteger("ErtragFrame", "Stompreis", -1), 20);
    EXPECT_EQ(reg.ReadString("ErtragFrame", "Aktualisierungsstand", "x"), "16.06.2011");
    EXPECT_DOUBLE_EQ(reg.ReadFloat("ErtragFrame", "2012_Einspeiseverguetung", -1), 0.2615);
}

} // namespace

namespace {

// The yield view makes the roof planner and the paper house hidden behind it;
// opened later they show what they show when opened first.
TEST_F(ProgramTest, FramesMadeBehindTheYieldShowAsIfOpenedFirst)
{
    const QString dir = tempDir.path();
    Run behind = run({"show 1610", "show 1630", "grab " + dir + "/roof-behind.png", "show 1600",
                      "grab " + dir + "/house-behind.png", "quit"});
    ASSERT_EQ(behind.exitCode, 0);
    Run first = run({"show 1630", "grab " + dir + "/roof-first.png", "show 1600", "grab " + dir + "/house-first.png",
                     "quit"});
    ASSERT_EQ(first.exitCode, 0);
    for (const QString& line : behind.scriptLog + first.scriptLog)
        EXPECT_FALSE(line.contains("ERROR")) << line.toStdString();
    for (const char* frame : {"roof", "house"}) {
        const QImage shownBehind(dir + "/" + frame + "-behind.png"), shownFirst(dir + "/" + frame + "-first.png");
        ASSERT_FALSE(shownBehind.isNull()) << frame;
        EXPECT_TRUE(shownBehind == shownFirst) << frame;
    }
}

} // namespace
