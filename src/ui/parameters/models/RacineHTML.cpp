/*
 * Works out where the HTML publication of the current base goes, and changes that place together
 * with its files. A blank stored path means the default root derived from the base file, and the
 * readers of the root and its folder share that rule. AppliquerRacineHTML checks the new path,
 * stores it, then has the pages renamed or copied, and puts the former setting back if that fails.
 * Accepted roots are remembered in the user's settings, where ConfirmerRacineHTMLAvantEcriture
 * looks them up before a publication writes.
 */
#include "ui/parameters/models/RacineHTML.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/orders/ResultatParCode.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Reglages.h"

namespace brevanor {

namespace {

namespace fs = std::filesystem;

// The two button values are combined as bits, 1 | 2 = 3 asking for both; the answer is compared
// with rhReponseOui, not with rhOui.
constexpr std::uint8_t rhQuestion = 1, rhOui = 1, rhNon = 2;
constexpr std::int32_t rhReponseOui = 6;

// An empty text counts as blank too, since the search then finds nothing.
bool rhBlanc(std::string_view texte) { return texte.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::string rhCheminBase(TContexteApplication& contexte) {
  const TNetBase* base = contexte.BaseCourante();
  return base != nullptr ? base->GetChemin() : std::string();
}

// Without settings for the current base the text is empty, which the callers treat as no stored
// root.
std::string rhStocke(TContexteApplication& contexte) {
  const TypeInfosBase* infos = InfosBases(contexte, contexte.NumeroBaseCourante());
  return infos != nullptr ? infos->RacinePublicationHTML() : std::string();
}

// The folder of a path without its trailing separator (the root "/" kept).
std::string rhDossier(const std::string& chemin) {
  // A bare file name gives an empty folder, and "/index.html" gives "/", which the size test below
  // keeps.
  std::string dossier = fs::path(chemin).parent_path().string();
  while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
  return dossier;
}

// The root's path is the entry's name and its presence is the information, so several roots can be
// remembered side by side.
void rhMemoriser(const std::string& racine) {
  (void)platform::TReglages::Ecrire(platform::TRuche::Utilisateur, CleRacinesHTMLChoisies, racine, "1");
}

}  // namespace

// "/data/ecole.db" gives "/data/ecole_Html". Only the last extension goes: "ecole.v2.db" gives
// "ecole.v2_Html".
std::string RepertoireHTMLParDefaut(const std::string& cheminBase) {
  if (cheminBase.empty()) return {};
  const fs::path base(cheminBase);
  return (base.parent_path() / (base.stem().string() + "_Html")).string();
}

// Blanks only decide whether the stored path counts; a path that does is returned as stored,
// untrimmed.
std::string RacineHTMLDe(std::string_view stocke, const std::string& cheminBase) {
  if (!rhBlanc(stocke)) return std::string(stocke);
  const std::string dossier = RepertoireHTMLParDefaut(cheminBase);
  return dossier.empty() ? std::string() : (fs::path(dossier) / FichierRacineHTMLParDefaut).string();
}

std::string RepertoireHTMLDe(std::string_view stocke, const std::string& cheminBase) {
  if (!rhBlanc(stocke)) return rhDossier(std::string(stocke));
  return RepertoireHTMLParDefaut(cheminBase);
}

std::string RacineHTMLCourante(TContexteApplication& contexte) {
  return RacineHTMLDe(rhStocke(contexte), rhCheminBase(contexte));
}

std::string RepertoireHTMLCourant(TContexteApplication& contexte) {
  return RepertoireHTMLDe(rhStocke(contexte), rhCheminBase(contexte));
}

std::string RacineHTMLValide(const std::string& chemin) {
  if (rhBlanc(chemin)) return {};
  fs::path p(chemin);
  // A path ending in "/" names a folder and has no file name, so it is refused like "." and "..".
  if (!p.has_filename() || p.filename() == "." || p.filename() == "..") return {};
  // The operator += appends without a separator: "/srv/plan" becomes "/srv/plan.html".
  if (!p.has_extension()) p += ".html";
  std::error_code ec;
  // canonical fails on a missing folder, so none is created here. A bare name is taken in the
  // process's current folder.
  const fs::path dossier = fs::canonical(p.has_parent_path() ? p.parent_path() : fs::path("."), ec);
  if (ec || !fs::is_directory(dossier, ec) || ec) return {};
  // Creating or renaming a file in a folder needs both the write and the search permission on it.
  if (::access(dossier.c_str(), W_OK | X_OK) != 0) return {};
  return (dossier / p.filename()).string();
}

bool AppliquerRacineHTML(TContexteApplication& contexte, const std::string& chemin,
                         IFichiersPublicationHTML& fichiers) {
  TypeInfosBase* infos = InfosBases(contexte, contexte.NumeroBaseCourante());
  if (infos == nullptr) return false;
  const std::string nouvelle = RacineHTMLValide(chemin);
  if (nouvelle.empty()) {
    (void)AfficherMessageDonnees(&contexte, Formater(TraduireOuCle("WinHTMLRacineRefusee"), {chemin}));
    return false;
  }
  // Read before the new root is stored, since the two calls below read the same setting. The raw
  // text is kept apart from the resolved root so that a blank setting is restored as blank and
  // still follows the default.
  const std::string stockeAvant = infos->RacinePublicationHTML();
  const std::string ancienne = RacineHTMLCourante(contexte);
  const std::string ancienDossier = RepertoireHTMLCourant(contexte);
  const std::string nouveauDossier = rhDossier(nouvelle);
  // Stored first: a refused write (consultation) moves no file.
  if (TResultatReglage resultat = SetRacinePublicationHTML(contexte, *infos, nouvelle); !ReglageReussi(resultat)) {
    auto* refus = dynamic_cast<TResultatParCode*>(resultat.get());
    (void)AfficherMessageDonnees(&contexte, refus != nullptr ? refus->Message() : std::string());
    return false;
  }
  // Nothing to move counts as success: same root, former files absent, or the copy declined by the
  // user.
  bool fait = true;
  std::error_code ec;
  if (nouvelle != ancienne) {
    // From "/srv/a/index.html", choosing "/srv/a/plan.html" renames the root file, while
    // "/srv/b/index.html" offers to copy the folder.
    if (nouveauDossier == ancienDossier) {
      if (fs::exists(ancienne, ec)) fait = fichiers.DeplacerRacine(ancienne, nouvelle);
    } else if (fs::is_directory(ancienDossier, ec) &&
               AfficherMessageDonnees(&contexte, TraduireOuCle("WinHTMLCopie"), rhQuestion, rhOui | rhNon) ==
                   rhReponseOui) {
      // Set to false first, so that only a copy that ran and succeeded lets the new root stand.
      fait = false;
      ExecuterAvecPatienceDonnees(&contexte, TraduireOuCle("WinHTMLCopieEnCours"),
                                  [&] { fait = fichiers.CopierPages(ancienDossier, nouveauDossier); });
    }
  }
  // The pages not moved: the former root stays the publication's.
  if (!fait) {
    (void)SetRacinePublicationHTML(contexte, *infos, stockeAvant);
    return false;
  }
  // Remembered last, once the files have followed, and in the same text as stored, which the later
  // lookup needs.
  rhMemoriser(nouvelle);
  return true;
}

bool TFichiersPublicationHTML::DeplacerRacine(const std::string& ancienne, const std::string& nouvelle) {
  std::error_code ec;
  // Must come before the test for a free name, which would find the file itself and refuse.
  if (ancienne == nouvelle) return true;
  // The link itself is examined, so a dangling link also counts as taken, and so does a status
  // that cannot be read. A rename could otherwise replace the file there.
  if (fs::symlink_status(nouvelle, ec).type() != fs::file_type::not_found) return false;
  fs::rename(ancienne, nouvelle, ec);
  return !ec;
}

namespace {

// The entries of a folder copied into another, folders first made; links and special files
// left out.
bool rhCopierDossier(const fs::path& source, const fs::path& cible) {
  std::error_code ec;
  // Makes one level only: the parent of the target must already exist.
  if (!fs::is_directory(cible, ec) && !fs::create_directory(cible, ec)) return false;
  for (fs::directory_iterator it(source, ec), fin; !ec && it != fin; it.increment(ec)) {
    const fs::file_status etat = it->symlink_status(ec);
    if (ec) return false;
    const fs::path destination = cible / it->path().filename();
    // The type is that of the entry itself, so a link to a folder matches neither branch and the
    // recursion stays out of it.
    if (fs::is_directory(etat)) {
      if (!rhCopierDossier(it->path(), destination)) return false;
    } else if (fs::is_regular_file(etat)) {
      // Overwriting through a link would change the file it points to, so a link under that name
      // stops the whole copy.
      if (fs::is_symlink(fs::symlink_status(destination, ec))) return false;
      if (!fs::copy_file(it->path(), destination, fs::copy_options::overwrite_existing, ec) && ec) return false;
    }
  }
  // The loop ends at the last entry or on a read error; the code tells the two apart.
  return !ec;
}

}  // namespace

bool TFichiersPublicationHTML::CopierPages(const std::string& ancienDossier, const std::string& nouveauDossier) {
  std::error_code ec;
  const fs::path source = fs::canonical(ancienDossier, ec);
  if (ec || !fs::is_directory(source, ec)) return false;
  // Unlike canonical, this accepts a folder that does not exist yet.
  const fs::path cible = fs::weakly_canonical(nouveauDossier, ec);
  if (ec) return false;
  // The new folder inside the old one (or the same): the copy would copy itself.
  const auto [s, c] = std::mismatch(source.begin(), source.end(), cible.begin(), cible.end());
  // Compared by path components: for "/srv/a", the target "/srv/a/b" is refused but "/srv/ab" is
  // not, although its text starts the same.
  if (s == source.end()) return false;
  (void)c;
  return rhCopierDossier(source, cible);
}

// The lookup uses the exact text, so another spelling of the same path is not recognised.
bool RacineHTMLChoisieIci(const std::string& racine) {
  return platform::TReglages::Lire(platform::TRuche::Utilisateur, CleRacinesHTMLChoisies, racine).has_value();
}

bool ConfirmerRacineHTMLAvantEcriture(TContexteApplication& contexte) {
  const std::string stocke = rhStocke(contexte);
  // A blank setting means the default root, which needs no confirmation.
  if (rhBlanc(stocke) || RacineHTMLChoisieIci(stocke)) return true;
  const std::string question = Formater(TraduireOuCle("WinHTMLConfirmerRacine"), {rhDossier(stocke)});
  if (AfficherMessageDonnees(&contexte, question, rhQuestion, rhOui | rhNon) != rhReponseOui) return false;
  // Remembered after a yes only; a refusal leaves no trace and the question returns next time.
  rhMemoriser(stocke);
  return true;
}

}  // namespace brevanor
