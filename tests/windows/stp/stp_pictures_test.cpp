// Pictures of the spanning-tree windows, the port edit dialog and the progress dialog at 100 %
// and 125 %, drawn against corvane-sim (CORVANE_SHOT_DIR names a folder to keep them).
#include <QApplication>
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include "config_geometry.h"
#include "dedicated_window_test_kit.h"
#include "modal_dialog.h"
#include "stp_fixture.h"
#include "stp_widgets.h"
#include "tmstp_port_state_form.h"
#include "tmstp_vlan_unit_form.h"
#include "tspanning_tree_algorithm_form.h"
#include "tstp_info.h"

namespace stp_test {
namespace {

// Each window is built, shown, saved and closed inside its own scope, so every scale starts from
// fresh windows.
class StpPictures : public StpWindowTest {
  protected:
    static void save(QWidget* w, const QString& path) {
        EXPECT_TRUE(corvane::test::SavePicture(w, path)) << path.toStdString();
    }
    // A time-out's status line, longer than the fixed-size windows are wide: drawn cut, whole
    // in the tool tip.
    static void showLongStatus(QStatusBar* bar) {
        // A time-out status line longer than the fixed-width windows.
        const QString text = QStringLiteral(
            "Get: (SNMPClass) SNMP request timed out! Request:Max. Age,Forward Delay,Max. "
            "Hops,TX Hold Count. Receive at 17:25:53.");
        bar->showMessage(text);
        // Once the text is cut, the whole text must be in the tool tip.
        EXPECT_EQ(bar->toolTip(), text);
        const QString drawn = ShownStatusText(bar);
        // A cut text ends in the ellipsis character U+2026.
        EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString();
        // The drawn text must fit in the bar's width with 18 pixels to spare.
        EXPECT_LE(bar->fontMetrics().horizontalAdvance(drawn), bar->width() - 18);
        // A short message leaves the tool tip empty and is drawn in full.
        bar->showMessage(QStringLiteral("Get: Ok. Receive at 17:25:53."));
        EXPECT_TRUE(bar->toolTip().isEmpty());
        EXPECT_EQ(ShownStatusText(bar), bar->currentMessage());
        // The long text is put back so the next picture shows the cut line.
        bar->showMessage(text);
    }
};

TEST_F(StpPictures, Pictures) {
    startAgent("corvane-b");
    const corvane::test::PictureFolder folder;
    const QString dir = folder.path();
    // The lambda runs once per picture scale; the suffix keeps the file names of different scales
    // apart.
    corvane::test::ForEachPictureScale([&](const QString& suffix) {
        {
            TSTP_Info window(context("TSTP_Info"));
            // openWindow is used here, while the other windows are shown and then waited on by
            // their binding or their Ready state.
            openWindow(window);
            save(&window, dir + "/stp-info" + suffix);
            showLongStatus(window.StatusBar);
            save(&window, dir + "/stp-info-status" + suffix);
            window.close();
        }
        {
            TSpanningTreeAlgorithmForm window(context("TSpanningTreeAlgorithmForm"));
            window.show();
            EXPECT_TRUE(waitIdle(window.Binding));
            save(&window, dir + "/stp-algorithm" + suffix);
            showLongStatus(window.StatusBar);
            save(&window, dir + "/stp-algorithm-status" + suffix);
            window.close();
        }
        {
            TMSTPVLANUnitForm window(context("TMSTPVLANUnitForm"));
            window.show();
            EXPECT_TRUE(QTest::qWaitFor([&] { return window.Ready(); }, 15000));
            // The third row is selected and the second VLAN range box is checked, so the picture
            // shows a selection and a filled range.
            window.ListView1->setCurrentItem(window.ListView1->topLevelItem(2));
            window.cbxVlanRange[1]->setChecked(true);
            save(&window, dir + "/mstp-instances" + suffix);
            window.close();
        }
        {
            TMSTPPortStateForm window(context("TMSTPPortStateForm"));
            window.show();
            EXPECT_TRUE(QTest::qWaitFor([&] { return window.Ready(); }, 15000));
            // The fifth row is selected so that Edit has a port to open.
            window.lvMSTPPortState->setCurrentItem(window.lvMSTPPortState->topLevelItem(4));
            save(&window, dir + "/mstp-port-state" + suffix);
            // Registered before the click; the handler saves the edit dialog and rejects it, so
            // nothing is written.
            corvane::test::onNextDialog([&](QDialog* d) {
                save(d, dir + "/mstp-port-edit" + suffix);
                d->reject();
            });
            window.BT_Edit->click();
            window.close();
        }
        {
            // The progress bar is held at 36 for the picture, and Timer1 is stopped before hiding.
            TProgressForm2 progress(nullptr, "Enable STP Progress", "Enable STP is processing...");
            progress.ProgressBar1->setValue(36);
            progress.show();
            save(&progress, dir + "/stp-progress" + suffix);
            progress.Timer1->stop();
            progress.hide();
        }
    });
    EXPECT_TRUE(shown.empty()) << shown.front().text.toStdString();
}

}  // namespace
}  // namespace stp_test
