/*
 * Supplies the teacher lists with their rows: it visits teachers from the selection, the marks,
 * the meetings or the name index, and gives the sort keys and cell texts through the column
 * descriptors. Column reads work on the current record of the base's tables, so callers save the
 * positions with Verrouiller, move with Positionner, read, then restore with Deverrouiller. The
 * extraction marks are computed from the display's selection and written back to the base. One
 * file-level pointer gives the windows the running shared state, and the sort functions at the end
 * fall back to defaults when it is nil.
 */
#include "ui/resources/models/ListeProfesseurs.h"

#include <algorithm>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/orders/TableGenre.h"
#include "model/people/InfosProfesseurs.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/resources/models/ColonnesListes.h"

namespace brevanor {

namespace {

constexpr std::uint8_t lpGenreProfesseur = 0;
constexpr std::int32_t IndexNomProfesseurs = 3;
constexpr std::size_t lpColonneDemiPension = 5;

// A table that is absent or has no cursor is passed over. Depiler makes the same test, so pushes
// and pops stay paired as long as the table is not opened or closed in between.
void Empiler(TNetGenre* t) {
  if (t != nullptr && t->Curseur() != nullptr) t->EmpilerPosition();
}
void Depiler(TNetGenre* t) {
  if (t != nullptr && t->Curseur() != nullptr) t->DepilerPosition();
}

}  // namespace

void TGenreListeProfesseurs::PourChaqueSelectionne(const TVisite& visite) {
  for (std::uint32_t p : GetSources().Selectionnes()) visite(p);
}

void TGenreListeProfesseurs::PourChaqueMarque(const TVisite& visite) {
  for (std::uint32_t p : GetSources().Marques()) visite(p);
}

// The filter is asked for once, before the walk. A teacher with three matching meetings is visited
// three times; duplicates are not removed here.
void TGenreListeProfesseurs::PourChaqueDesRencontres(const TVisite& visite) {
  std::uint32_t filtre = 0;
  const bool filtrer = GetSources().FiltreRencontres(filtre);
  for (const ISourcesListeProfesseurs::TRencontre& r : GetSources().RencontresSession())
    if (!filtrer || r.PremierChamp == filtre) visite(r.Professeur);
}

void TGenreListeProfesseurs::PourChaqueParNom(const TVisite& visite) {
  // The callback's false lets the walk go on to the next teacher; true would end it.
  TAccesProfesseurs::PourChaque(Base, IndexNomProfesseurs, [&](std::uint32_t p) {
    visite(p);
    return false;
  });
}

bool TGenreListeProfesseurs::Existe(std::uint32_t professeur) {
  return professeur != 0 && TAccesProfesseurs::Existe(Base, professeur);
}

bool TGenreListeProfesseurs::EstExtrait(std::uint32_t professeur) {
  return EstExtraitGenre(Base, lpGenreProfesseur, professeur);
}

bool TGenreListeProfesseurs::EstSpeciale(std::uint32_t professeur) {
  return professeur == TAccesProfesseurs::NumeroVide(Base) || professeur == TAccesProfesseurs::NumeroNonDesigne(Base);
}

// The rank comes from the position in the name index, the same index PourChaqueParNom walks, so
// both give one order. 0 means the table cannot be read.
std::uint32_t TGenreListeProfesseurs::RangNom(std::uint32_t professeur) {
  TNetGenre* t = TAccesProfesseurs::Table(Base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  return TypeQo::PositionDeArticle(t->Curseur(), professeur, IndexNomProfesseurs);
}

bool TGenreListeProfesseurs::Positionner(std::uint32_t professeur) {
  TNetGenre* t = TAccesProfesseurs::Table(Base);
  return t != nullptr && professeur != 0 && t->AllerA(professeur);
}

// The teachers' table and the information table are both saved, since reading a column may move
// either. Deverrouiller pops them in the reverse order, and every call here needs exactly one
// there.
void TGenreListeProfesseurs::Verrouiller() {
  Empiler(TAccesProfesseurs::Table(Base));
  Empiler(TInfosProfesseur::Table(Base));
}

void TGenreListeProfesseurs::Deverrouiller() {
  Depiler(TInfosProfesseur::Table(Base));
  Depiler(TAccesProfesseurs::Table(Base));
}

// Only fills in what the descriptors need to find their values. It does not move the table, so a
// column read still needs Positionner first.
TLigneColonnesProfesseurs TGenreListeProfesseurs::LigneColonnes(std::uint32_t professeur) const {
  TLigneColonnesProfesseurs ligne;
  ligne.Base = Base;
  ligne.Professeur = professeur;
  ligne.Services = ServicesColonnes;
  return ligne;
}

// The row is the teacher the table currently stands on, not an argument, so the caller must have
// positioned it. With no descriptors given, every column is out of range and gives 0, which leaves
// the order to the names.
std::int32_t TGenreListeProfesseurs::ValeurTri(std::uint8_t colonne) {
  if (colonne >= Colonnes.size()) return 0;
  TLigneColonnesProfesseurs ligne = LigneColonnes(TAccesProfesseurs::NumeroCourant(Base));
  return ValeurTriColonne(Colonnes[colonne], ligne);
}

std::string TGenreListeProfesseurs::TexteTri(std::uint8_t colonne) {
  if (colonne >= Colonnes.size()) return {};
  TLigneColonnesProfesseurs ligne = LigneColonnes(TAccesProfesseurs::NumeroCourant(Base));
  return TexteColonne(Colonnes[colonne], ligne);
}

namespace {

// The descriptor of an identifier's column in the genre's table; nil when there is none.
const TDescriptionColonneProfesseur* descripteurDIdentifiant(TGenreListeProfesseurs& genre, std::string_view identifiant) {
  const std::int32_t colonne = NumeroColonneProfesseur(identifiant);
  const auto colonnes = genre.GetColonnes();
  // The negative test comes before the cast, which would otherwise turn -1 into a huge index. The
  // size test also covers a kind made without columns, where a known identifier still has no
  // descriptor.
  return colonne < 0 || static_cast<std::size_t>(colonne) >= colonnes.size() ? nullptr : &colonnes[static_cast<std::size_t>(colonne)];
}

}  // namespace

std::string TexteCelluleListeProfesseurs(TGenreListeProfesseurs& genre, const TContenuListe& contenu,
                                         std::string_view identifiant, std::uint32_t position) {
  const TDescriptionColonneProfesseur* d = descripteurDIdentifiant(genre, identifiant);
  const std::uint32_t professeur = contenu.RessourceALaPosition(position);
  if (d == nullptr || professeur == 0) return {};
  // The arguments are checked before the positions are saved, and from here there is no early
  // return, so the restore below is always reached.
  genre.Verrouiller();
  TLigneColonnesProfesseurs ligne = genre.LigneColonnes(professeur);
  std::string texte;
  if (genre.Positionner(professeur)) {
    if (identifiant == ColonnesProfesseurs[lpColonneDemiPension]) {
      texte = TexteDemiPensionProfesseur(ligne, true);
      // The half-board text arrives already translated, so it is compared with the translations of
      // the two keys and not with the keys themselves.
      if (texte == TraduireOuCle("FicRessoDemiPensionAucun") || texte == TraduireOuCle("FicRessoDemiPensionTous"))
        texte.clear();
    } else {
      texte = TexteColonne(*d, ligne);
    }
  }
  genre.Deverrouiller();
  return texte;
}

// Positions count from 1. With 10 rows and a start at 3, an empty cell at row 7 gives 4, and no
// empty cell gives 11 - 3 = 8. A start at 0 examines the first row too.
std::int32_t DecalageCelluleVideSuivanteProfesseurs(TGenreListeProfesseurs& genre, const TContenuListe& contenu,
                                                    std::string_view identifiant, std::uint32_t position) {
  const std::uint32_t n = contenu.NombreLignes();
  // Both positions become signed before the subtraction, so a start beyond the end gives a
  // negative offset and not a wrapped one.
  const auto decalage = [&](std::uint32_t p) { return static_cast<std::int32_t>(p) - static_cast<std::int32_t>(position); };
  const TDescriptionColonneProfesseur* d = descripteurDIdentifiant(genre, identifiant);
  if (d == nullptr) return decalage(n + 1);
  genre.Verrouiller();
  std::uint32_t trouve = n + 1;
  for (std::uint32_t p = position + 1; p <= n; ++p) {
    const std::uint32_t professeur = contenu.RessourceALaPosition(p);
    TLigneColonnesProfesseurs ligne = genre.LigneColonnes(professeur);
    if (genre.Positionner(professeur) && ColonneVide(*d, ligne)) {
      trouve = p;
      break;
    }
  }
  genre.Deverrouiller();
  return decalage(trouve);
}

TComptesListe CompterListeProfesseurs(TNetBase* base, const TContenuListe& contenu, std::uint32_t selectionnees) {
  TComptesListe c;
  const std::uint32_t n = TAccesProfesseurs::Nombre(base);
  // The two special teachers are taken off: 30 records give 28. Below two records the total is 0,
  // as the unsigned subtraction would wrap.
  c.Total = n >= 2 ? n - 2 : 0;
  c.Lignes = contenu.NombreLignes();
  c.Selectionnees = selectionnees;
  return c;
}

// Fills a contents record of its own, so the rows and the sort of the list on screen are left
// alone.
std::vector<std::uint32_t> TousLesProfesseursListe(TGenreListeProfesseurs& genre) {
  TContenuListe tous(genre);
  tous.Remplir(ColonneTriNomProfesseurs, SourceTous);
  return tous.RessourcesEnStockage();
}

std::string TitreSelectionProfesseurs(TGenreListeProfesseurs& genre) {
  const std::vector<std::uint32_t> s = genre.GetSources().Selectionnes();
  if (s.empty()) return {};
  if (s.size() > 1) return TraduireOuCle("FicPreparationListeClasseSelection");
  return TAccesProfesseurs::GetNomFormate(genre.GetBase(), s.front(), 2);
}

// With teachers 4 and 7 extracted and 7 and 9 selected, mode 1 leaves 7 and 9 marked, mode 2
// leaves 4, and mode 3 leaves 4, 7 and 9. Teachers left out have their mark removed, not just
// ignored.
void ExtraireProfesseurs(TGenreListeProfesseurs& genre, std::uint8_t mode) {
  TNetBase* base = genre.GetBase();
  std::vector<std::uint32_t> selection = genre.GetSources().Selectionnes();
  // The binary search below needs the selection in ascending order; the display's order is not
  // relied on.
  std::sort(selection.begin(), selection.end());
  const auto selectionne = [&](std::uint32_t p) { return std::binary_search(selection.begin(), selection.end(), p); };
  std::vector<std::pair<std::uint32_t, bool>> marques;
  TAccesProfesseurs::PourChaque(base, IndexNomProfesseurs, [&](std::uint32_t p) {
    bool m = false;
    switch (mode) {
      case 0: m = true; break;
      case 1: m = selectionne(p); break;
      case 2: m = EstExtraitGenre(base, lpGenreProfesseur, p) && !selectionne(p); break;
      case 3: m = EstExtraitGenre(base, lpGenreProfesseur, p) || selectionne(p); break;
      // An unknown mode ends the walk at the first teacher with nothing collected, so no mark
      // changes.
      default: return true;
    }
    marques.emplace_back(p, m && !genre.EstSpeciale(p));
    return false;
  });
  // Writing waits until the walk is over, so the table is not modified while its index is being
  // followed and the decisions rest on the old marks.
  for (const auto& [p, m] : marques) SetExtraitGenre(base, lpGenreProfesseur, p, m);
}

// The sign is tested before the cast, since -1 would otherwise compare as 4294967295. A refusal
// also sets the element to 0, so no earlier value stays in it.
bool RessourceVersElementProfesseur(std::int32_t ressourceAffichee, std::uint8_t genreAffiche, std::uint32_t ressource,
                                    std::uint32_t& element, std::uint8_t genre) {
  const bool ok = genreAffiche == lpGenreProfesseur && genre == lpGenreProfesseur && ressourceAffichee >= 0 &&
                  static_cast<std::uint32_t>(ressourceAffichee) == ressource;
  element = ok ? ressource : 0;
  return ok;
}

bool ElementVersRessourceProfesseur(std::uint32_t element, std::uint32_t& ressourceAffichee, std::uint8_t& genreAffiche,
                                    std::uint32_t& ressource, std::uint8_t& genre) {
  ressourceAffichee = ressource = element;
  genreAffiche = genre = lpGenreProfesseur;
  return true;
}

namespace {
TListeProfesseursCourante* listeProfesseursCourante = nullptr;
}  // namespace

// Contenu holds on to Genre, which must therefore stay declared before it in the class. The state
// running until now is remembered before this one takes its place.
TListeProfesseursCourante::TListeProfesseursCourante(TNetBase* base, ISourcesListeProfesseurs* sources)
    : Genre(base, sources, DescriptionsColonnesProfesseurs), Contenu(Genre), Precedent(listeProfesseursCourante) {
  listeProfesseursCourante = this;
}

TListeProfesseursCourante::~TListeProfesseursCourante() {
  // Only the running state hands the place back to its predecessor. The predecessor is a plain
  // pointer, so states have to go in the reverse order of their making.
  if (listeProfesseursCourante == this) listeProfesseursCourante = Precedent;
}

TListeProfesseursCourante* ListeProfesseursCourante() { return listeProfesseursCourante; }

std::uint8_t CritereTriProfesseurs() {
  return listeProfesseursCourante != nullptr ? listeProfesseursCourante->Tri.CritereTri : ColonneTriNomProfesseurs;
}

bool TriProfesseursEnAttente() { return listeProfesseursCourante != nullptr && listeProfesseursCourante->Tri.TriEnAttente; }

// Without a running state there is nothing to sort and the refresh is not called from here.
bool AppliquerTriProfesseursEnAttente(const std::function<void()>& rafraichir) {
  TListeProfesseursCourante* l = listeProfesseursCourante;
  return l != nullptr && AppliquerTriEnAttente(l->Contenu, l->Tri, rafraichir);
}

}  // namespace brevanor
