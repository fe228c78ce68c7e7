/*
 * Labels the program's online help, examples, contact and home pages with one named constant each.
 * Being inline constexpr arrays, each has a single definition however many sources include this
 * header. The two option entries reuse the export wizard page with a fragment added, so the
 * browser opens that page scrolled to the option's own section.
 */
#pragma once

// The maker's pages that the Help menu and the about box open in the
// user's browser.
inline constexpr char kHelpIndexAddress[] = "https://www.corvane.example/zandrel/help/";
inline constexpr char kHowToAddress[] = "https://www.corvane.example/zandrel/help/howto.html";
inline constexpr char kExamplesAddress[] = "https://www.corvane.example/zandrel/examples/";
inline constexpr char kContactAddress[] = "https://www.corvane.example/contact/";
inline constexpr char kHomePageAddress[] = "https://www.corvane.example/zandrel/";
inline constexpr char kTemplateHelpAddress[] = "https://www.corvane.example/zandrel/help/templates.html";
inline constexpr char kLinkAddressHelpAddress[] = "https://www.corvane.example/zandrel/help/link-addresses.html";
inline constexpr char kExportWizardHelpAddress[] = "https://www.corvane.example/zandrel/help/export-wizard.html";
// Shares the export wizard page's address up to the fragment, so renaming that page means changing
// three constants together.
inline constexpr char kDomOptionHelpAddress[] = "https://www.corvane.example/zandrel/help/export-wizard.html#w3c-dom";
inline constexpr char kPrefixOptionHelpAddress[] = "https://www.corvane.example/zandrel/help/export-wizard.html#prefix";
