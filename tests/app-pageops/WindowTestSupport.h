#pragma once
// The main window without its first show, for the page command tests.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "main/UnitMain.h"

#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class PageWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateWindowsUnshown();
        window = frm_Main;
        list = window->lv_Images;
    }
    void TearDown() override { DestroyForms(); }

    QTemporaryDir dir;
    Tfrm_Main* window = nullptr;
    QListWidget* list = nullptr;
};
