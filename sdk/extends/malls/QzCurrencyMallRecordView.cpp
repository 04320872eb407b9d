/*
 * Binds the shared record page to the currency mall: ModelRecord returns a copy of what the record
 * model last stored, empty before a fetch succeeds, and BuildTemplate sets the scene type and
 * title.
 */
#include "sdk/extends/malls/QzCurrencyMallRecordView.h"

#include "engine/core/GameObject.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/extends/malls/QzCurrencyMallRecordModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

std::optional<QzInvitationAdWithdrawRecord> QzCurrencyMallRecordView::ModelRecord() const {
    return QzCurrencyMallRecordModel::Instance().commonData;
}

void QzCurrencyMallRecordView::BuildTemplate(engine::GameObject& root) {
    QzSDK::QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzCurrencyMallRecordView>();
    page->sceneType = ExtendsSceneType::CurrencyMallRecord;
    BuildPage(root, page, kTitleKey);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
