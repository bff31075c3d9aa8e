#pragma once

#include "mobile/infra/interfaces/WholesaleProxyI.h"
#include "platform/mvc/Proxy.h"

namespace vx::mobile {

// Holds the connect answer's branding and terms-of-use record, or one of
// default texts and links when the answer carries none.
class WholesaleProxy : public platform::mvc::Proxy, public WholesaleProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.mobile.infra.WholesaleProxy")
public:
    static inline const QString DEFAULT_BRAND_DISPLAY_TEXT = QStringLiteral("Powered By");
    static inline const QString DEFAULT_BRAND_IMAGE_URL =
        QStringLiteral("admin/organizerportal/images/common/dorvantek-logo.png");
    static inline const QString DEFAULT_PP_TITLE = QStringLiteral("Privacy Policy");
    static inline const QString DEFAULT_TOU_TITLE = QStringLiteral("Terms of Use");
    static inline const QString DEFAULT_TOU_URL = QStringLiteral("/microsite/ext/tou.jsp?eid=777&seid=2468&lc=en&cc=US");

    // Without a record it holds the defaults, whose privacy policy is the
    // partner's site that its maker reads from the shell's settings.
    explicit WholesaleProxy(std::shared_ptr<flashproxy::exhibition::TrovBrandingAndTOUConfigFDTO> data = nullptr,
                            const QString& privacyPolicyUrl = {});

    std::shared_ptr<flashproxy::exhibition::TrovBrandingAndTOUConfigFDTO> wholesaleData() const override;
    void setWholesaleData(std::shared_ptr<flashproxy::exhibition::TrovBrandingAndTOUConfigFDTO> data) override;

    // A record of the defaults, with the given privacy policy address.
    static std::shared_ptr<flashproxy::exhibition::TrovBrandingAndTOUConfigFDTO> defaults(const QString& privacyPolicyUrl);
};

} // namespace vx::mobile
