/*
 * Walks a drive folder by folder, keeps the regular files whose names match a typed pattern, and
 * lets the user sort, open or delete them. Rechercher completes the pattern and resets the flags
 * before RechercheGenerale runs the walk, which hands each match to AjouterFichier. Files sit in
 * Table in the order found, while Lignes holds positions in Table in the order shown, and
 * Selection is a position in Lignes, so reaching a file takes two lookups. Everything runs on the
 * caller's thread: Arret can change during a walk only through the callbacks, and it is tested
 * between folders.
 */
#include "admin/archives/RechercheFichiers.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "platform/Collation.h"
#include "platform/Dates.h"
#include "platform/DatesHeures.h"

namespace brevanor {

namespace {

constexpr std::uint8_t rechercheGenreQuestion = 1;
constexpr std::uint8_t rechercheGenreAlerte = 5;
constexpr std::uint8_t rechercheOuiNon = 1 | 2;

// Converts byte by byte, so the result has the length of the input and a position found in it is
// valid in the original text; MotifDeRecherche depends on this. The cast to unsigned char is
// needed because toupper is undefined for negative values.
std::string rechercheMajuscules(std::string_view texte) {
  std::string m(texte);
  for (char& c : m) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return m;
}

char rechercheMaj(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// The whole part is the day and the fraction the time of day: 18:00 adds 64800 / 86400 = 0.75. A
// time that cannot be converted gives 0.
double rechercheDateLocale(std::time_t t) {
  std::tm l{};
  if (::localtime_r(&t, &l) == nullptr) return 0;
  return platform::EncoderDate(l.tm_year + 1900, l.tm_mon + 1, l.tm_mday) +
         (l.tm_hour * 3600.0 + l.tm_min * 60.0 + l.tm_sec) / 86400.0;
}

// The test keeps the root folder "/" from producing "//name".
std::string rechercheJoindre(const std::string& dossier, const std::string& nom) {
  return dossier.ends_with('/') ? dossier + nom : dossier + "/" + nom;
}

}  // namespace

std::string TResultatRecherche::Chemin() const { return rechercheJoindre(Dossier, Nom); }

// The division drops the remainder and one is then added: 1023 stays "1023", while 1024 gives 2
// and 1500 also gives 2, each followed by the translated unit.
std::string TexteTailleRecherche(std::uint64_t taille) {
  if (taille / 1024 == 0) return std::to_string(taille);
  return std::to_string(taille / 1024 + 1) + TraduireOuCle("FicRechKo");
}

bool CorrespondMotifRecherche(std::string_view nom, std::string_view motif) {
  // Iterative matching with one back-track point for the last "*".
  std::size_t n = 0, m = 0, etoile = std::string_view::npos, reprise = 0;
  while (n < nom.size()) {
    if (m < motif.size() && (motif[m] == '?' || rechercheMaj(motif[m]) == rechercheMaj(nom[n]))) {
      ++n;
      ++m;
    } else if (m < motif.size() && motif[m] == '*') {
      // The star first stands for nothing; its position and the current place in the name are kept
      // for a later retry.
      etoile = m++;
      reprise = n;
    } else if (etoile != std::string_view::npos) {
      // On a mismatch the last star takes in one more character and matching restarts just after
      // it. With "*.zok" and "a.b.zok", the first dot matches but "b" fails against "z", so the
      // star grows until the second dot fits.
      m = etoile + 1;
      n = ++reprise;
    } else {
      return false;
    }
  }
  while (m < motif.size() && motif[m] == '*') ++m;
  return m == motif.size();
}

// The extensions are tried in list order, not by their place in the text. "*.zokab" has ".ZOK" at
// 1, so the first 6 characters remain: "*.zoka". A text such as "a.txt" holds none and becomes
// "*".
std::string MotifDeRecherche(std::string_view texte) {
  const std::string m = rechercheMajuscules(texte);
  for (const std::string_view e : {".ZOK", ".BAK", ".TMP", ".ARCH"}) {
    const std::size_t p = m.find(e);
    if (p != std::string::npos) return std::string(texte.substr(0, std::min(texte.size(), p + 5)));
  }
  return "*";
}

bool CheminOuvrable(std::string_view chemin) {
  const std::string m = rechercheMajuscules(chemin);
  for (const char* e : {".ZOK", ".BAK", ".TMP", ".ARCH"})
    if (m.find(e) != std::string::npos) return true;
  return false;
}

TModeleRechercheFichiers::TModeleRechercheFichiers(TContexteApplication& contexte) : Contexte(contexte) {
  for (const char* cle : {"FicRechComboRech1", "FicRechComboRech2", "FicRechComboRech3", "FicRechComboRech4"})
    ItemsMotif.push_back(TraduireOuCle(cle));
  AfficherTitre();
}

// An index outside the list gives an empty root, which RechercheGenerale treats as nothing to
// walk.
std::string TModeleRechercheFichiers::RacineLecteur() const {
  return Lecteur >= 0 && static_cast<std::size_t>(Lecteur) < Lecteurs.size() ? Lecteurs[static_cast<std::size_t>(Lecteur)]
                                                                              : std::string();
}

void TModeleRechercheFichiers::AfficherTitre() {
  Titre = rechercheJoindre(RacineLecteur(), TexteMotif);
  Legende = TraduireOuCle("FicRechCaption") + Titre;
}

void TModeleRechercheFichiers::ChangerLecteur(int lecteur) {
  OuvrirActif = false;
  Lecteur = lecteur;
  AfficherTitre();
}

void TModeleRechercheFichiers::ChangerMotif(const std::string& texte) {
  OuvrirActif = false;
  TexteMotif = texte.empty() ? std::string("*") : texte;
  AfficherTitre();
}

void TModeleRechercheFichiers::Rechercher() {
  // A pattern without a dot gets the base extension: "compta" becomes "compta.ZoK" and "*" becomes
  // "*.ZoK".
  if (TexteMotif.find('.') == std::string::npos) TexteMotif += ".ZoK";
  AfficherTitre();
  ArreterActif = true;
  AnnulerActif = false;
  Arret = false;
  OuvrirActif = false;
  RechercheGenerale(RacineLecteur());
}

// Arret is not cleared here; a caller that leaves it set gets the root folder's own files and no
// deeper level.
void TModeleRechercheFichiers::RechercheGenerale(const std::string& racine) {
  const std::string motif = MotifDeRecherche(TexteMotif);
  Table.clear();
  Lignes.clear();
  Selection.reset();
  FichiersTrouves = 0;
  DossiersParcourus = 0;
  RechercherActif = false;
  Signaler();
  struct stat st{};
  if (!racine.empty() && ::stat(racine.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    const dev_t lecteur = st.st_dev;
    // The sub-folders of a folder on the drive, links left alone.
    const auto sousDossiers = [lecteur](const std::string& dossier, std::vector<std::string>& vers) {
      std::error_code ec;
      std::filesystem::directory_iterator it(dossier, std::filesystem::directory_options::skip_permission_denied, ec);
      for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string chemin = it->path().string();
        struct stat e{};
        // lstat sees a link as a link, so link cycles cannot arise, and the device comparison
        // keeps other mounted file systems out.
        if (::lstat(chemin.c_str(), &e) == 0 && S_ISDIR(e.st_mode) && e.st_dev == lecteur) vers.push_back(chemin);
      }
    };
    std::vector<std::string> niveau, suivant;
    sousDossiers(racine, niveau);
    RechercherDans(racine, motif);
    for (int profondeur = 1; !niveau.empty() && !Arret; ++profondeur) {
      suivant.clear();
      for (const std::string& dossier : niveau) {
        if (TraiterMessages) TraiterMessages();
        if (Arret) break;
        // Folders at the last level are still searched, but their sub-folders are no longer
        // collected.
        if (profondeur < ProfondeurMax) sousDossiers(dossier, suivant);
        RechercherDans(dossier, motif);
      }
      niveau.swap(suivant);
    }
  }
  AnnulerActif = true;
  ArreterActif = false;
  RechercherActif = true;
  // The last folder wrote the ordinary status, so a stopped walk replaces it with the stopped
  // wording.
  if (Arret) MettreAJourStatut(true);
}

void TModeleRechercheFichiers::RechercherDans(const std::string& dossier, const std::string& motif) {
  std::error_code ec;
  std::filesystem::directory_iterator it(dossier, std::filesystem::directory_options::skip_permission_denied, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string nom = it->path().filename().string();
    if (!CorrespondMotifRecherche(nom, motif)) continue;
    struct stat e{};
    if (::lstat(it->path().c_str(), &e) != 0 || !S_ISREG(e.st_mode)) continue;
    AjouterFichier(dossier, nom, static_cast<std::uint64_t>(e.st_size), rechercheDateLocale(e.st_mtime));
  }
  ++DossiersParcourus;
  MettreAJourStatut(false);
}

void TModeleRechercheFichiers::AjouterFichier(const std::string& dossier, const std::string& nom, std::uint64_t taille,
                                              double date) {
  // Appending leaves earlier positions in Table unchanged, so those already in Lignes remain
  // valid. If "b" then "a" are found, Lignes goes from [0] to [1, 0]; equal names keep the order
  // found.
  Table.push_back({nom, dossier, taille, date});
  const std::size_t n = Table.size() - 1;
  // The list keeps itself sorted by name while the results arrive.
  const auto place = std::upper_bound(Lignes.begin(), Lignes.end(), n, [this](std::size_t a, std::size_t b) {
    return platform::ComparerTexteLocale(Table[a].Nom, Table[b].Nom) < 0;
  });
  Lignes.insert(place, n);
  ++FichiersTrouves;
  MettreAJourStatut(false);
  Signaler();
}

void TModeleRechercheFichiers::MettreAJourStatut(bool arrete) {
  Statut = std::to_string(FichiersTrouves) + TraduireOuCle("FicRechFichiersTrouves") + std::to_string(DossiersParcourus) +
           TraduireOuCle(arrete ? "FicRechDossiersParcourusStop" : "FicRechDossiersParcourus");
}

void TModeleRechercheFichiers::Signaler() {
  if (SurChangementLignes) SurChangementLignes();
}

void TModeleRechercheFichiers::Arreter() {
  OuvrirActif = false;
  Arret = true;
}

void TModeleRechercheFichiers::TrierParColonne(TColonneRecherche colonne) {
  OuvrirActif = false;
  Selection.reset();
  Lignes.resize(Table.size());
  // Restarting from table order makes the stable sort leave ties in the order found, whatever sort
  // came before.
  for (std::size_t i = 0; i < Table.size(); ++i) Lignes[i] = i;
  std::stable_sort(Lignes.begin(), Lignes.end(), [this, colonne](std::size_t a, std::size_t b) {
    const TResultatRecherche &x = Table[a], &y = Table[b];
    switch (colonne) {
      case TColonneRecherche::Nom: return platform::ComparerTexteLocale(x.Nom, y.Nom) < 0;
      case TColonneRecherche::Dossier: return platform::ComparerTexteLocale(x.Dossier, y.Dossier) < 0;
      case TColonneRecherche::Taille: return x.Taille < y.Taille;
      case TColonneRecherche::Modifie: return x.Date < y.Date;
    }
    return false;
  });
  Signaler();
}

void TModeleRechercheFichiers::Selectionner(std::optional<std::size_t> ligne) {
  if (ligne && *ligne >= Lignes.size()) ligne.reset();
  Selection = ligne;
  if (!ligne) return;
  // Stopping the walk keeps results from further folders from shifting the row that Selection
  // points to.
  Arret = true;
  OuvrirActif = CheminOuvrable(Table[Lignes[*ligne]].Chemin());
}

bool TModeleRechercheFichiers::SupprimerSelection() {
  if (!Selection || *Selection >= Lignes.size()) return false;
  // The table position must be read before the erasures below, which change both lists.
  const std::size_t n = Lignes[*Selection];
  const std::string chemin = Table[n].Chemin();
  if (AfficherMessageDonnees(&Contexte, TraduireOuCle("FicRechEcraser") + "\n" + chemin, rechercheGenreQuestion,
                             rechercheOuiNon) != 6)
    return false;
  std::string echec;
  std::error_code ec;
  if (BasesOuvertes) {
    // Files are compared by identity rather than by path text, so an open base reached through
    // another path or a hard link is still recognised. The first reason recorded skips the later
    // steps.
    for (const std::string& b : BasesOuvertes())
      if (std::filesystem::equivalent(chemin, b, ec)) echec = TraduireOuCle("FicRechBaseOuverte");
  }
  struct stat e{};
  if (echec.empty() && ::lstat(chemin.c_str(), &e) != 0) echec = std::strerror(errno);
  if (echec.empty() && !S_ISREG(e.st_mode)) echec = TraduireOuCle("FicRechPasUnFichier");
  // A file already gone makes remove return false without an error; echec stays empty and the row
  // is dropped as if deleted.
  if (echec.empty() && !std::filesystem::remove(chemin, ec)) echec = ec ? ec.message() : std::string();
  if (!echec.empty()) {
    std::string texte;
    TraduireFormat("FicRechSuppressionImpossible", {chemin, echec}, texte);
    (void)AfficherMessageDonnees(&Contexte, texte, rechercheGenreAlerte, BoutonsMessageOk);
    return false;
  }
  // The row leaves the list and the table; the rows after it in the table move down by one.
  Table.erase(Table.begin() + static_cast<std::ptrdiff_t>(n));
  Lignes.erase(Lignes.begin() + static_cast<std::ptrdiff_t>(*Selection));
  // With Lignes [2, 0, 1] and row 1 deleted, n is 0; the remaining [2, 1] becomes [1, 0].
  for (std::size_t& l : Lignes)
    if (l > n) --l;
  Selection.reset();
  OuvrirActif = false;
  Signaler();
  return true;
}

bool TModeleRechercheFichiers::OuvrirSelection() {
  if (!Selection || *Selection >= Lignes.size() || !OuvrirBase) return false;
  return OuvrirBase(Table[Lignes[*Selection]].Chemin());
}

std::string TModeleRechercheFichiers::TexteCellule(std::size_t ligne, TColonneRecherche colonne) const {
  if (ligne >= Lignes.size()) return {};
  const TResultatRecherche& r = Table[Lignes[ligne]];
  switch (colonne) {
    case TColonneRecherche::Nom: return r.Nom;
    case TColonneRecherche::Dossier: return r.Dossier;
    case TColonneRecherche::Taille: return TexteTailleRecherche(r.Taille);
    case TColonneRecherche::Modifie: return platform::DateHeureEnTexte(r.Date);
  }
  return {};
}

}  // namespace brevanor
