// The main of the window tests that read from an agent: offscreen widgets, one SNMP session, the
// design sizes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "config_geometry.h"
#include "global_session.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SetConfigScale(1.0);
    const QTemporaryDir folder;
    InitGlobalSession(folder.path().toStdString());
    return RUN_ALL_TESTS();
}
