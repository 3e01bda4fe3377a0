#pragma once
// Where the HTML publication of the current base is written, without a window: its root file
// (the path stored in the base's settings, or "index.html" in the default folder, the base
// file's folder followed by the base file's name without its extension and "_Html") and its
// folder, both with their case kept (another case names another file here). The choice of a
// new root is the publication's interface (IPublicationHTML): the new root is checked (an
// existing folder this user may write, canonicalised), the published pages are moved or
// copied through IFichiersPublicationHTML, then the root is stored and remembered as chosen on
// this machine; a root stored elsewhere is confirmed before the first write there.
#include <string>
#include <string_view>

namespace brevanor {

class TContexteApplication;

inline constexpr const char* FichierRacineHTMLParDefaut = "index.html";
// The user's settings key under which the roots chosen on this machine are remembered.
inline constexpr const char* CleRacinesHTMLChoisies = "Software\\Brevanor\\PublicationHTML\\RacinesChoisies";

// The default folder of a base file's publication ("" for no file).
[[nodiscard]] std::string RepertoireHTMLParDefaut(const std::string& cheminBase);
// The root file and its folder for a stored text and a base file: the stored path when it is
// not blank once trimmed, else the default root; the folder without its trailing separator.
[[nodiscard]] std::string RacineHTMLDe(std::string_view stocke, const std::string& cheminBase);
[[nodiscard]] std::string RepertoireHTMLDe(std::string_view stocke, const std::string& cheminBase);
// The same for the current base of the context.
[[nodiscard]] std::string RacineHTMLCourante(TContexteApplication& contexte);
[[nodiscard]] std::string RepertoireHTMLCourant(TContexteApplication& contexte);

// What the HTML preferences page asks of the publication.
class IPublicationHTML {
 public:
  virtual ~IPublicationHTML() = default;
  // Lets the user choose a new root file; true when one was chosen and stored.
  virtual bool ChoisirRacineHTML() = 0;
};

// The files of the publication, as the publication handles them; each answers whether it
// succeeded.
class IFichiersPublicationHTML {
 public:
  virtual ~IFichiersPublicationHTML() = default;
  // The root file renamed inside its folder.
  virtual bool DeplacerRacine(const std::string& ancienne, const std::string& nouvelle) = 0;
  // The published pages copied from one folder to another (under the waiting window).
  virtual bool CopierPages(const std::string& ancienDossier, const std::string& nouveauDossier) = 0;
};

// The publication's files on disk. The root is renamed only onto a name that is free (a file
// there is left as it is and the move refused). The copy takes the folder's regular files and
// folders, the kind folders with their pictures, descriptions and pages, into the new folder
// (made when missing), replacing the files of the same names there; links are not followed
// nor copied, and a new folder inside the old one (or the old one itself) is refused, so the
// copy never runs into its own output. A failure stops the copy and answers false.
class TFichiersPublicationHTML : public IFichiersPublicationHTML {
 public:
  bool DeplacerRacine(const std::string& ancienne, const std::string& nouvelle) override;
  bool CopierPages(const std::string& ancienDossier, const std::string& nouveauDossier) override;
};

// The check of a chosen root file: its folder canonicalised, existing and writable by this
// user, its name not empty (".html" added when it has no extension). Empty when refused.
[[nodiscard]] std::string RacineHTMLValide(const std::string& chemin);

// A root file chosen by the user (the save dialog's answer): checked (a refusal shown), the
// pages moved (same folder) or copied after the question "WinHTMLCopie" (another folder, when
// the old one exists), the root stored in the settings of the current base and remembered as
// chosen here. True when stored.
[[nodiscard]] bool AppliquerRacineHTML(TContexteApplication& contexte, const std::string& chemin,
                                       IFichiersPublicationHTML& fichiers);

// Whether the root was chosen on this machine (the default root always is).
[[nodiscard]] bool RacineHTMLChoisieIci(const std::string& racine);
// Before the first write of a publication: a stored root not chosen on this machine is
// confirmed by the user (then remembered); false when refused.
[[nodiscard]] bool ConfirmerRacineHTMLAvantEcriture(TContexteApplication& contexte);

}  // namespace brevanor
