/*
 * Turns a set of classes, class parts and groups into rows of students, and gives each row its
 * cell texts and sort keys. RemplirListeEleves stores the resources in the genre before it fills
 * the contents record, and the genre supplies the students to visit. TexteTri builds the key of
 * the student that Positionner last reached, so positioning comes first. Cells and keys share the
 * same small readers, which work on a TLigneColonnesEleves and get option texts from the services
 * given or, failing that, from the base. The functions at the end work out titles, counts and the
 * outcome of a drag without changing any data.
 */
#include "ui/resources/models/ListeEleves.h"

#include <algorithm>
#include <map>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "platform/Dates.h"

namespace brevanor {

// The three option columns share one hint key, since they differ only by the rank they show; the
// column of the remaining options has its own.
const std::array<TColonneAffichageEleves, 7> ColonnesAffichageEleves{{
    {"ColEleveNom", ColEleveNom, 100, "FicAffPartiesNomEleve"},
    {"ColEleveNaissance", ColEleveNaissance, 60, "FicAffPartiesDateNaissanceEleve"},
    {"ColEleveClasse", ColEleveClasse, 70, "FicAffPartiesClasseEleve"},
    {"ColEleveOption1", ColEleveOption1, 70, "FicAffPartiesOptionsEleve"},
    {"ColEleveOption2", ColEleveOption2, 70, "FicAffPartiesOptionsEleve"},
    {"ColEleveOption3", ColEleveOption3, 70, "FicAffPartiesOptionsEleve"},
    {"ColEleveAutresOptions", ColEleveAutresOptions, 70, "FicAffElevesAutresOptions"},
}};

// A size outside 1 to 7 is brought back to the nearest level, so the index stays within the
// tables: size 3 gives 90 for the class and 80 for an option, and size 0 counts as level 1.
int LargeurColonneEleveParTaille(std::uint8_t code, int taille) {
  static constexpr int NomClasse[7] = {70, 80, 90, 110, 125, 140, 155};
  static constexpr int Options[7] = {60, 70, 80, 90, 100, 110, 120};
  const std::size_t i = static_cast<std::size_t>(std::clamp(taille, 1, 7) - 1);
  if (code == ColEleveNom || code == ColEleveClasse) return NomClasse[i];
  if (TRangsOptions::EstColonneOption(code) || code == ColEleveAutresOptions) return Options[i];
  return 0;
}

int TRangsOptions::OrdreColonneOptionDeColonne(std::int32_t colonne) {
  // Relies on the three option codes being consecutive: column 11 gives 11 - 10 + 1 = 2.
  return colonne >= ColEleveOption1 && colonne <= ColEleveOption3 ? colonne - ColEleveOption1 + 1 : 0;
}

std::uint8_t TRangsOptions::RangOptionColonne(std::int32_t colonne) const {
  const int o = OrdreColonneOptionDeColonne(colonne);
  // The order starts at 1 and the array at 0, so column 12 has order 3 and reads Rangs[2].
  return o == 0 ? 0 : Rangs[static_cast<std::size_t>(o - 1)];
}

void TRangsOptions::FixerRangOption(std::int32_t colonne, std::uint8_t rang) {
  const int o = OrdreColonneOptionDeColonne(colonne);
  // Refusing rank 0 keeps 0 free to mean "not an option column" in RangOptionColonne.
  if (o != 0 && rang >= 1 && rang <= 12) Rangs[static_cast<std::size_t>(o - 1)] = rang;
}

namespace {

// The subjects of the student's options of the current year by rank, those that name one (the
// subject numbers 0 and 1 name none).
std::map<std::int32_t, std::uint32_t> leOptionsParRang(TNetBase* base, std::uint32_t eleve) {
  // An ordered map, so that whoever walks it gets the options in rank order without sorting;
  // AutresOptions depends on this.
  std::map<std::int32_t, std::uint32_t> options;
  if (base == nullptr || TRelationMatiereEleve::Table(base) == nullptr) return options;
  for (const auto& [rang, matiere] : TRelationMatiereEleve::MatieresParOrdre(base, eleve, 0))
    if (matiere > 1) options.emplace(rang, matiere);
  return options;
}

}  // namespace

std::string TServicesListeElevesBase::TexteOption(std::uint32_t eleve, std::uint8_t rang) {
  const auto options = leOptionsParRang(Base, eleve);
  const auto it = options.find(rang);
  // A rank with no entry gives an empty text, which is also what a missing base or relation table
  // leads to.
  return it != options.end() ? TMatiere::GetCode(Base, it->second) : std::string();
}

std::string TServicesListeElevesBase::AutresOptions(std::uint32_t eleve, const std::array<std::uint8_t, 3>& rangs) {
  std::string texte;
  for (const auto& [rang, matiere] : leOptionsParRang(Base, eleve)) {
    // Skips the options that already have a column of their own. With ranks 1, 2 and 3 shown and
    // options at ranks 1, 4 and 6, the text holds the labels of ranks 4 and 6.
    if (std::find(rangs.begin(), rangs.end(), rang) != rangs.end()) continue;
    if (!texte.empty()) texte += ", ";
    texte += TMatiere::LibelleDe(Base, matiere);
  }
  return texte;
}

IServicesListeEleves& TLigneColonnesEleves::Servir() const {
  // One shared instance is enough because the default answers hold no state; it also lets callers
  // use the result without a null test.
  static IServicesListeEleves defaut;
  return Services != nullptr ? *Services : defaut;
}

namespace {

double leDate(TLigneColonnesEleves& l) {
  TypeEleve e;
  // 0 stands both for a student that cannot be read and for one without a birth date, and callers
  // treat the two alike.
  return TEleve::LireArticle(l.Base, l.Eleve, e) ? e.Date : 0;
}
std::string leNom(TLigneColonnesEleves& l) { return eleve::GetNomPrenom(l.Base, l.Eleve); }
std::string leNaissance(TLigneColonnesEleves& l) {
  const double d = leDate(l);
  return d != 0 ? platform::FormaterDate("dd/mm/yy", d) : std::string();
}
bool leSansDate(TLigneColonnesEleves& l) { return leDate(l) == 0; }
std::string leClasse(TLigneColonnesEleves& l) {
  const std::uint32_t c = TRelationRessourceEleve::ClasseDEleve(l.Base, l.Eleve);
  return c != 0 ? TAccesClasses::GetNom(l.Base, c) : std::string();
}
template <std::uint8_t Colonne>
std::string leOption(TLigneColonnesEleves& l) {
  // The column is a template argument so that each option column gets a plain function pointer for
  // the descriptor table. Without ranks the cell is empty.
  const std::uint8_t rang = l.Rangs != nullptr ? l.Rangs->RangOptionColonne(Colonne) : 0;
  return rang != 0 ? l.Servir().TexteOption(l.Eleve, rang) : std::string();
}
std::string leAutres(TLigneColonnesEleves& l) {
  // Without ranks, the starting ranks 1, 2 and 3 are the ones left out.
  return l.Servir().AutresOptions(l.Eleve, l.Rangs != nullptr ? l.Rangs->Rangs : TRangsOptions{}.Rangs);
}

std::string leCoupe(std::string s) {
  if (s.size() > LongueurCleTriEleve) s.resize(LongueurCleTriEleve);
  return s;
}

}  // namespace

// A descriptor's place in this table is its column code: 1 name, 3 birth date, 5 class, 10 to 13
// options. The empty entries hold the places of codes that are not displayed, so removing one
// would shift every later column.
const std::array<TDescriptionColonneEleve, NombreCodesColonnesEleves> DescriptionsColonnesEleves{{
    {}, {.Texte = &leNom}, {}, {.Alignement = AlignementCentre, .Texte = &leNaissance, .EstVide = &leSansDate}, {},
    {.Texte = &leClasse}, {}, {}, {}, {},
    {.Texte = &leOption<ColEleveOption1>}, {.Texte = &leOption<ColEleveOption2>},
    {.Texte = &leOption<ColEleveOption3>}, {.Texte = &leAutres},
}};

std::string TexteCelluleColonneEleve(TLigneColonnesEleves& l, std::int32_t colonne) {
  return TexteColonne(DescriptionColonne(DescriptionsColonnesEleves, colonne), l);
}

std::string CleTriEleve(TLigneColonnesEleves& l, std::int32_t colonne) {
  std::string cle;
  switch (colonne) {
    case ColEleveNom:
      cle = leNom(l);
      break;
    case ColEleveNaissance: {
      const double d = leDate(l);
      // Year first, so that comparing texts compares dates: 5 March 2009 gives "20090305", whereas
      // the displayed "05/03/09" would sort by day.
      if (d != 0) cle = platform::FormaterDate("yyyymmdd", d);
      break;
    }
    case ColEleveClasse:
      // The name follows the class so that students of one class come out in name order.
      cle = leClasse(l) + leNom(l);
      break;
    case ColEleveOption1: case ColEleveOption2: case ColEleveOption3: case ColEleveAutresOptions:
      cle = TexteCelluleColonneEleve(l, colonne);
      break;
    default:
      break;
  }
  // The default key replaces only a wholly empty key; other keys are cut to the maximum length.
  return cle.empty() ? std::string(CleTriEleveDefaut) : leCoupe(cle);
}

// The column of the other options is left out here, although CleTriEleve can build a key for it.
bool ColonneTriAffichageEleves(std::int32_t colonne) {
  return colonne == ColEleveNom || colonne == ColEleveNaissance || colonne == ColEleveClasse ||
         TRangsOptions::EstColonneOption(colonne);
}

std::string TitreOptionEleve(std::uint8_t rang, bool court) {
  std::string t;
  TraduireFormat(court ? "FicAffElevesCourtOption_I" : "FicLstSelectionOption_I", {rang}, t);
  return t;
}

// Nothing here removes duplicates: a student who belongs to two of the resources is visited twice,
// so the visitor must cope with it.
void TGenreListeEleves::PourChaqueSelectionne(const TVisite& visite) {
  const auto eleves = [&](std::uint8_t genre, std::uint32_t ressource) {
    for (std::uint32_t e : TRelationRessourceEleve::ElevesDeRessource(Base, genre, ressource)) visite(e);
  };
  for (const auto& [genre, ressource] : Ressources) {
    if (genre == GenreAffGroupe) {
      // A group has no students of its own here; they are reached through each of its components,
      // with the component's own genre and number.
      TRelationGroupeComposante::ParcourirComposantesGroupe(Base, ressource, [&](std::uint8_t g, std::uint32_t c) {
        eleves(g, c);
        return std::uint32_t{0};
      });
    } else if (genre == GenreAffClasse || genre == GenreAffPartie) {
      eleves(genre, ressource);
    }
  }
}

void TGenreListeEleves::PourChaqueMarque(const TVisite& visite) {
  // Filters the full walk, so the visitor runs after the table's position has been restored, as in
  // PourChaqueParNom.
  PourChaqueParNom([&](std::uint32_t e) {
    if (EstExtrait(e)) visite(e);
  });
}

void TGenreListeEleves::PourChaqueParNom(const TVisite& visite) {
  TNetGenre* t = TEleve::Table(Base);
  if (t == nullptr || t->Curseur() == nullptr) return;
  std::vector<std::uint32_t> eleves;
  // The numbers are collected first and the position restored before any visit, so a visitor may
  // move the table's cursor without upsetting the walk.
  TypeQo::EmpilerPosition(t->Curseur());
  for (bool ok = TypeQo::Premier(t->Curseur(), 0); ok; ok = TypeQo::Suivant(t->Curseur(), 0))
    eleves.push_back(TypeQo::ArticleCourant(t->Curseur()));
  TypeQo::DepilerPosition(t->Curseur());
  for (std::uint32_t e : eleves) visite(e);
}

bool TGenreListeEleves::Existe(std::uint32_t eleve) { return eleve != 0 && TEleve::Existe(Base, eleve); }

bool TGenreListeEleves::EstExtrait(std::uint32_t eleve) {
  TypeEleve e;
  return TEleve::LireArticle(Base, eleve, e) && e.EstExtrait != 0;
}

bool TGenreListeEleves::Positionner(std::uint32_t eleve) {
  TNetGenre* t = TEleve::Table(Base);
  if (t == nullptr || eleve == 0 || !t->AllerA(eleve)) return false;
  // Changed only once the move has succeeded: after a failure, TexteTri still works on the
  // previous student.
  Courant = eleve;
  return true;
}

void TGenreListeEleves::Verrouiller() {
  TNetGenre* t = TEleve::Table(Base);
  // Pushes a position that Deverrouiller pops. Both test the same conditions, so calls must come
  // in pairs to keep the stack balanced.
  if (t != nullptr && t->Curseur() != nullptr) t->EmpilerPosition();
}

void TGenreListeEleves::Deverrouiller() {
  TNetGenre* t = TEleve::Table(Base);
  if (t != nullptr && t->Curseur() != nullptr) t->DepilerPosition();
}

TLigneColonnesEleves TGenreListeEleves::LigneColonnes(std::uint32_t eleve) {
  // The row points into this object (its ranks and possibly its own services), so it must not
  // outlive it. A later rank change shows through rows already handed out.
  return TLigneColonnesEleves{Base, eleve, &Rangs, Services != nullptr ? Services : &ServicesBase};
}

std::string TGenreListeEleves::TexteTri(std::uint8_t colonne) {
  TLigneColonnesEleves l = LigneColonnes(Courant);
  return CleTriEleve(l, colonne);
}

void RemplirListeEleves(TContenuListeEleves& c, const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources,
                        std::uint8_t colonneTri) {
  // Must come before the filling, because PourChaqueSelectionne reads this list to find the
  // students.
  c.Genre.Ressources = ressources;
  c.Contenu.Remplir(colonneTri, SourceSelection);
}

// An entry of another genre is counted nowhere, so the three counts may add up to less than the
// size of the list.
TComptesRessourcesEleves CompterRessourcesEleves(const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources) {
  TComptesRessourcesEleves n;
  for (const auto& r : ressources) {
    if (r.first == GenreAffGroupe) ++n.Groupes;
    else if (r.first == GenreAffPartie) ++n.Parties;
    else if (r.first == GenreAffClasse) ++n.Classes;
  }
  return n;
}

std::string TitreRessourceEleves(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  std::string nom;
  if (genre == GenreAffClasse) nom = TAccesClasses::GetNom(base, ressource);
  else if (genre == GenreAffPartie) nom = TAccesPartiesDeClasse::GetNomFormate(base, ressource, 0);
  else if (genre == GenreAffGroupe) nom = TAccesGroupes::GetNom(base, ressource);
  // A genre other than the three leaves the name empty, and the title then starts with the
  // separator.
  return nom + " - " + TraduireOuCle("WinConstEleves");
}

bool PartieAccepteEleve(TNetBase* base, std::uint32_t partie, std::uint32_t eleve, std::uint8_t genreAffiche,
                        std::uint8_t genreAffichageCourant, bool depotAutorise) {
  if (genreAffiche != GenreAffClasse || genreAffichageCourant != GenreAffPartie || !depotAutorise) return false;
  if (partie == 0 || eleve == 0) return false;
  const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(base, eleve);
  // The test on 0 keeps a student without a class from matching a part whose class would also read
  // as 0.
  return classe != 0 && TAccesPartiesDeClasse::GetClasse(base, partie) == classe;
}

TDepotEleve DecisionDepotEleve(bool surUnePartie, bool partieAcceptante, std::uint8_t genreAffiche,
                               bool fournisseurPartie) {
  // The order of the tests matters: a part that accepts wins, and a part that refuses stops
  // everything, so a failed drop on a part never removes the student from the class shown. Only a
  // drop away from any part can remove.
  if (partieAcceptante) return TDepotEleve::AjouterAPartie;
  if (surUnePartie) return TDepotEleve::Aucun;
  if (genreAffiche == GenreAffClasse) return TDepotEleve::RetirerDeClasse;
  if (fournisseurPartie || genreAffiche == GenreAffPartie) return TDepotEleve::RetirerDePartie;
  return TDepotEleve::Aucun;
}

std::uint32_t CouleurFantomeEleve(bool enGlissement, bool dansLaListe, bool partieAcceptante,
                                  std::uint32_t couleurSelection) {
  if (!enGlissement) return CouleurFantomeAccord;
  // Inside the list the colour is the selection's, even if a part is said to accept; acceptance
  // counts only outside.
  if (dansLaListe) return couleurSelection;
  return partieAcceptante ? CouleurFantomeAccord : CouleurFantomeRefus;
}

}  // namespace brevanor
