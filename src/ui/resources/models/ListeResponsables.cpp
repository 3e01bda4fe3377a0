/*
 * Describes the guardian list's columns and supplies its rows, cell values, sort keys and
 * extraction marks. A constant table, indexed by column number, ties each column to the function
 * that reads it and, where it can be edited, to the order that changes it. Cells and sort keys
 * both go through ValeurColonneResponsable, so what is shown and what is sorted come from the same
 * readers. Row reads save the guardians' table position, move to the guardian and restore it
 * afterwards. The extraction functions decide a mark for each guardian in name order and write it
 * to the base.
 */
#include "ui/resources/models/ListeResponsables.h"

#include <algorithm>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/administration/Villes.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/Pays.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/resources/models/ColonnesListes.h"

namespace brevanor {

namespace {

constexpr std::int32_t crIndexNom = 3;
constexpr std::uint8_t crGenreClasse = 2;

using crL = TLigneColonnesResponsables;
using crD = TDescriptionColonneResponsable;

// The whole record is read again at each call, by the row's number. Nothing is kept between two
// cells, so a change made by an order is seen at the next read.
TypeResponsable crArticle(crL& l) {
  TypeResponsable a;
  TAccesResponsables::LireArticle(l.Base, l.Responsable, a);
  return a;
}

// Number 0 stands for no civility and gives an empty text without a lookup.
std::string crCiviliteDe(TNetBase* base, std::uint32_t civilite) {
  std::string libelle;
  if (civilite != 0) (void)LireTexteChampGenre(TableDuGenre(base, "CIVILITE"), civilite, "Libelle", libelle);
  return libelle;
}

// The field of the row's guardian, as text.
template <auto Champ>
std::string crTexte(crL& l) {
  // The record is held in a local because LireTexteCourt is given the address of one of its
  // fields.
  const TypeResponsable a = crArticle(l);
  return LireTexteCourt(&(a.*Champ));
}
std::string crCivilite(crL& l) { return crCiviliteDe(l.Base, crArticle(l).Civilite); }
std::string crVille(crL& l) {
  const std::uint32_t v = crArticle(l).Ville;
  // The city is checked to exist before its label is asked for, so a number whose record has gone
  // shows as empty. The country column follows the same rule.
  return v != 0 && TVille::Existe(l.Base, v) ? TVille::GetLibelle(l.Base, v) : std::string();
}
std::string crPays(crL& l) {
  const std::uint32_t p = crArticle(l).Pays;
  return p != 0 && TPays::Existe(l.Base, p) ? TPays::GetNom(l.Base, p) : std::string();
}
std::string crRien(crL&) { return {}; }
std::int32_t crAvecSMS(crL& l) { return crArticle(l).AvecSMS != 0 ? 1 : 0; }
std::int32_t crAdressePrivee(crL& l) { return crArticle(l).AdressePrivee != 0 ? 1 : 0; }
bool crFaux(crL&) { return false; }

bool crResultat(bool fait, TResultatParCode* r) {
  Liberer(r);
  return fait;
}
// The text order on the row's guardian, made current first.
template <const char* Ordre>
bool crAppliquerTexte(crL& l) {
  // The text order is given no guardian number: it acts on the table's current record. If the move
  // fails the function stops, as the text would otherwise go to whichever guardian was current.
  TNetGenre* t = TAccesResponsables::Table(l.Base);
  if (t == nullptr || !t->AllerA(l.Responsable)) return false;
  TResultatParCode* r = nullptr;
  return crResultat(ModifierChampResponsable(l.Base, Ordre, l.ValeurSaisie, &r), r);
}
template <const char* Ordre>
bool crAppliquerChoix(crL& l) {
  // This order is given the guardian's number, so unlike the text order it needs no move
  // beforehand.
  TResultatParCode* r = nullptr;
  return crResultat(ModifierChampResponsableNumero(l.Base, l.Responsable, Ordre, l.ValeurChoisie, &r), r);
}
// The flag's order with the value the row's guardian does not have.
template <const char* Ordre, std::int32_t (*Valeur)(crL&)>
bool crBasculer(crL& l) {
  TResultatParCode* r = nullptr;
  // The new value is worked out from the record at the time of the click: a flag of 1 sends 0, a
  // flag of 0 sends 1. The value held in the row plays no part.
  const std::uint32_t inverse = Valeur(l) != 0 ? 0 : 1;
  return crResultat(ModifierChampResponsableNumero(l.Base, l.Responsable, Ordre, inverse, &r), r);
}

// These names are template arguments, which must be arrays with static storage; a string literal
// cannot be passed directly. Each must match the name of the order exactly, as it is handed over
// as text.
constexpr char crOCivilite[] = "TOrdreModifierCiviliteResponsable", crONom[] = "TOrdreModifierNomResponsable",
               crOPrenoms[] = "TOrdreModifierPrenomsResponsable", crOAdresse1[] = "TOrdreModifierAdresse1Responsable",
               crOAdresse2[] = "TOrdreModifierAdresse2Responsable", crOAdresse3[] = "TOrdreModifierAdresse3Responsable",
               crOAdresse4[] = "TOrdreModifierAdresse4Responsable",
               crOCodePostal[] = "TOrdreModifierCodePostalResponsable", crOVille[] = "TOrdreModifierVilleResponsable",
               crOPays[] = "TOrdreModifierPaysResponsable", crOTelephone[] = "TOrdreModifierTelephoneResponsable",
               crOPortable[] = "TOrdreModifierTelephonePortableResponsable",
               crOAutre[] = "TOrdreModifierAutreTelephoneResponsable", crOEmail[] = "TOrdreModifierEMailResponsable",
               crOSMS[] = "TOrdreModifierAvecSMSResponsable", crOPrivee[] = "TOrdreModifierAdressePriveeResponsable";

// A text typed in the cell, at most that many characters.
template <auto Champ, const char* Ordre>
constexpr crD crSaisie(std::uint32_t longueur) {
  // The reader and the order are fixed by the template arguments, so the field shown and the field
  // changed are paired on one line of the table. The length is the edit limit in characters.
  return crD{AlignementGauche, &crTexte<Champ>, nullptr, &crFaux, nullptr, &crAppliquerTexte<Ordre>, EditionTexte,
           longueur, 0};
}
// A value chosen in a list (civility, city, country).
template <const char* Ordre>
constexpr crD crChoix(std::string (*texte)(crL&)) {
  return crD{AlignementGauche, texte, nullptr, &crFaux, nullptr, &crAppliquerChoix<Ordre>, EditionChoixListe, 0, 0};
}
// A flag toggled by an edit request, its number key 0 or 1 and no text.
template <const char* Ordre, std::int32_t (*Valeur)(crL&)>
constexpr crD crCoche() {
  // The sort key and the toggle share the same Valeur function, so the box shown and the value it
  // is inverted from cannot differ.
  return crD{AlignementGauche, &crRien, Valeur, &crFaux, nullptr, &crBasculer<Ordre, Valeur>, EditionCoche, 0, 0};
}

using crR = TypeResponsable;

}  // namespace

// The place in this array is the column number, which also indexes the identifiers, so a column
// must be inserted at the same place in both. Column 0 is empty and cannot be edited.
const std::array<TDescriptionColonneResponsable, NombreColonnesResponsables> DescriptionsColonnesResponsables{{
    /* 0 */ crD{AlignementGauche, &crRien, nullptr, &crFaux, nullptr, nullptr, EditionAucune, 0, 0},
    /* 1 */ crChoix<crOCivilite>(&crCivilite),
    /* 2 */ crSaisie<&crR::Nom, crONom>(20),
    /* 3 */ crSaisie<&crR::Prenoms, crOPrenoms>(25),
    /* 4 */ crSaisie<&crR::Adresse1, crOAdresse1>(32),
    /* 5 */ crSaisie<&crR::Adresse2, crOAdresse2>(32),
    /* 6 */ crSaisie<&crR::Adresse3, crOAdresse3>(32),
    /* 7 */ crSaisie<&crR::Adresse4, crOAdresse4>(32),
    /* 8 */ crSaisie<&crR::CodePostal, crOCodePostal>(5),
    /* 9 */ crChoix<crOVille>(&crVille),
    /* 10 */ crChoix<crOPays>(&crPays),
    /* 11 */ crSaisie<&crR::Telephone, crOTelephone>(20),
    /* 12 */ crSaisie<&crR::TelephonePortable, crOPortable>(20),
    /* 13 */ crSaisie<&crR::AutreTelephone, crOAutre>(20),
    /* 14 */ crSaisie<&crR::EMail, crOEmail>(50),
    /* 15 */ crCoche<crOSMS, &crAvecSMS>(),
    /* 16 */ crCoche<crOPrivee, &crAdressePrivee>(),
}};

// Stops the build when the identifiers and the descriptors differ in number. It does not check
// their order, which has to be kept by hand.
static_assert(std::tuple_size_v<decltype(ColonnesResponsables)> == NombreColonnesResponsables);

// Not found is -1 and not 0, because 0 is itself a column of the table.
std::int32_t NumeroColonneResponsable(std::string_view identifiant) {
  for (std::size_t c = 0; c < ColonnesResponsables.size(); ++c)
    if (identifiant == ColonnesResponsables[c]) return static_cast<std::int32_t>(c);
  return -1;
}

// A range test with both ends included, so it depends on the numbering of the columns: moving one
// into or out of this range changes the answer.
bool ColonneCleNomResponsable(std::int32_t colonne) {
  return colonne >= ColonneResponsableCivilite && colonne <= ColonneResponsableAdresse1;
}

// A column outside the table gives a default value and reads nothing. Descriptors without a number
// function give 0, so text columns tie on the number and are told apart by their text.
TValeurCelluleResponsable ValeurColonneResponsable(TLigneColonnesResponsables& l, std::int32_t colonne) {
  TValeurCelluleResponsable v;
  if (colonne < 0 || static_cast<std::size_t>(colonne) >= NombreColonnesResponsables) return v;
  const crD& d = DescriptionsColonnesResponsables[static_cast<std::size_t>(colonne)];
  v.Texte = d.Texte != nullptr ? d.Texte(l) : std::string();
  v.Nombre = d.Nombre != nullptr ? d.Nombre(l) : 0;
  v.Vide = false;
  // Read-only belongs to the whole list, not to the column: it comes from one bit of the sources
  // copied into the row. A caller that does not copy them gets the row's default.
  v.LectureSeule = (l.Sources & ListeLectureSeule) != 0;
  v.Alignement = d.Alignement;
  return v;
}

// ---- The kind

void TGenreListeResponsables::PourChaqueSelectionne(const TVisite& visite) {
  for (std::uint32_t r : GetSources().Selection()) visite(r);
}

void TGenreListeResponsables::PourChaqueMarque(const TVisite& visite) {
  for (std::uint32_t r : GetSources().SelectionListe()) visite(r);
}

// Collects both guardians of the pupils of a class, in the order first met. Pupils with guardians
// 5 and 8, then 5 and 9, give 5, 8, 9: brothers and sisters share a guardian, who must be listed
// once.
std::vector<std::uint32_t> TGenreListeResponsables::ResponsablesDesEleves(std::uint32_t classe) {
  std::vector<std::uint32_t> responsables;
  const auto ajouter = [&](std::uint32_t r) {
    if (r != TAccesResponsables::NumeroVide() && std::find(responsables.begin(), responsables.end(), r) == responsables.end())
      responsables.push_back(r);
  };
  for (std::uint32_t eleve : TRelationRessourceEleve::ElevesDeRessource(Base, crGenreClasse, classe)) {
    TypeResponsablesEleve re;
    // A pupil without a guardians' record is passed over, leaving re unread.
    if (TResponsablesEleve::PourEleve(Base, eleve, &re) == 0) continue;
    ajouter(re.Responsable1);
    ajouter(re.Responsable2);
  }
  return responsables;
}

void TGenreListeResponsables::PourChaqueDesRencontres(const TVisite& visite) {
  ISourcesListeResponsables& s = GetSources();
  std::vector<std::uint32_t> classes;
  // A class chosen in the meeting window takes precedence; the classes of the session are read
  // only when it is 0.
  if (const std::uint32_t c = s.ClasseRencontres(); c != 0) classes.push_back(c);
  else classes = s.ClassesSessionRencontres();
  std::vector<std::uint32_t> vus;
  for (std::uint32_t classe : classes)
    for (std::uint32_t r : ResponsablesDesEleves(classe))
      if (std::find(vus.begin(), vus.end(), r) == vus.end()) {
        vus.push_back(r);
        visite(r);
      }
}

// The numbers are gathered first and visited once the table's position is restored. A visitor may
// therefore move the table or write to its records without disturbing the walk, which the
// extraction functions below rely on.
void TGenreListeResponsables::PourChaqueParNom(const TVisite& visite) {
  TNetGenre* t = TAccesResponsables::Table(Base);
  if (t == nullptr || t->Curseur() == nullptr) return;
  std::vector<std::uint32_t> numeros;
  TypeQo::EmpilerPosition(t->Curseur());
  for (bool ok = TypeQo::Premier(t->Curseur(), crIndexNom); ok;
       ok = TypeQo::Suivant(t->Curseur(), crIndexNom))
    numeros.push_back(TypeQo::ArticleCourant(t->Curseur()));
  TypeQo::DepilerPosition(t->Curseur());
  for (std::uint32_t n : numeros) visite(n);
}

bool TGenreListeResponsables::Existe(std::uint32_t responsable) {
  return responsable != 0 && TAccesResponsables::Existe(Base, responsable);
}

bool TGenreListeResponsables::EstExtrait(std::uint32_t responsable) {
  TypeResponsable a;
  // A guardian whose record cannot be read counts as not extracted.
  return TAccesResponsables::LireArticle(Base, responsable, a) && a.EstExtrait != 0;
}

bool TGenreListeResponsables::EstSpeciale(std::uint32_t) { return TAccesResponsables::EstParDefaut(); }

// Uses the same index as PourChaqueParNom, so ranks agree with the order of the visits; 0 when the
// table is not available.
std::uint32_t TGenreListeResponsables::RangNom(std::uint32_t responsable) {
  TNetGenre* t = TAccesResponsables::Table(Base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  return TypeQo::PositionDeArticle(t->Curseur(), responsable, crIndexNom);
}

bool TGenreListeResponsables::Positionner(std::uint32_t responsable) {
  TNetGenre* t = TAccesResponsables::Table(Base);
  return t != nullptr && responsable != 0 && t->AllerA(responsable);
}

// Needs one matching Deverrouiller. Both make the same test on the table, so a base without
// guardians is skipped on both sides.
void TGenreListeResponsables::Verrouiller() {
  if (TNetGenre* t = TAccesResponsables::Table(Base); t != nullptr && t->Curseur() != nullptr) t->EmpilerPosition();
}

void TGenreListeResponsables::Deverrouiller() {
  if (TNetGenre* t = TAccesResponsables::Table(Base); t != nullptr && t->Curseur() != nullptr) t->DepilerPosition();
}

// Takes the guardian the table stands on, so the table must be open and Positionner must have
// succeeded before the call. TexteTri has the same need.
std::int32_t TGenreListeResponsables::ValeurTri(std::uint8_t colonne) {
  TLigneColonnesResponsables l{Base, TypeQo::ArticleCourant(TAccesResponsables::Table(Base)->Curseur())};
  return ValeurColonneResponsable(l, colonne).Nombre;
}

std::string TGenreListeResponsables::TexteTri(std::uint8_t colonne) {
  TLigneColonnesResponsables l{Base, TypeQo::ArticleCourant(TAccesResponsables::Table(Base)->Curseur())};
  return ValeurColonneResponsable(l, colonne).Texte;
}

// ---- Sort state

TEtatTriResponsables& EtatTriResponsables() {
  // One state for the whole program, made at the first call, so the sort columns outlive the
  // window that set them.
  static TEtatTriResponsables etat;
  return etat;
}

// Replaces a column being removed by the name or the first names, whichever the other key does not
// use. City then name, without the city, becomes first names then name. The second key is tested
// after the first and so sees its new value.
void RetirerColonneTriResponsables(TEtatTriResponsables& etat, std::uint8_t colonne) {
  if (etat.ColonneTri1 == colonne)
    etat.ColonneTri1 = etat.ColonneTri2 == ColonneResponsableNom ? ColonneResponsablePrenom : ColonneResponsableNom;
  if (etat.ColonneTri2 == colonne)
    etat.ColonneTri2 = etat.ColonneTri1 == ColonneResponsablePrenom ? ColonneResponsableNom : ColonneResponsablePrenom;
}

// ---- Contents

void RemplirListeResponsables(TContenuListe& contenu, std::uint8_t tri1, std::uint8_t tri2, std::uint8_t options) {
  contenu.Remplir(tri1, tri2, options);
}

void TrierContenuResponsables(TContenuListe& contenu, std::uint8_t tri1, std::uint8_t tri2) {
  contenu.SetCriteresTri(tri1, tri2);
}

void TexteCelluleResponsable(TGenreListeResponsables& genre, const TContenuListe& contenu, std::uint32_t position,
                             std::int32_t colonne, TValeurCelluleResponsable& valeur) {
  const std::uint32_t responsable = contenu.RessourceALaPosition(position);
  genre.Verrouiller();
  // A position without a row gives guardian 0, which is refused before any move.
  const bool existe = responsable != 0 && genre.Positionner(responsable);
  if (existe) {
    TLigneColonnesResponsables l{genre.GetBase(), responsable};
    l.Sources = contenu.Sources;
    valeur = ValeurColonneResponsable(l, colonne);
  }
  genre.Deverrouiller();
  // The position is restored before this return, so both outcomes leave the table where it was.
  // Without a guardian the cell is blanked and made read-only, as there is no record an edit could
  // go to.
  if (existe) return;
  valeur.Texte.clear();
  valeur.Nombre = 0;
  valeur.Alignement = AlignementGauche;
  valeur.LectureSeule = true;
}

std::string TexteBulleResponsable(TGenreListeResponsables& genre, const TContenuListe& contenu,
                                  std::string_view identifiant, std::uint32_t position) {
  const std::int32_t colonne = NumeroColonneResponsable(identifiant);
  // An unknown identifier is stopped here, before any table is touched.
  if (colonne < 0) return {};
  TValeurCelluleResponsable v;
  TexteCelluleResponsable(genre, contenu, position, colonne, v);
  return v.Texte;
}

std::int32_t ProchaineCelluleVideResponsable(TGenreListeResponsables& genre, const TContenuListe& contenu,
                                             std::int32_t colonne, std::uint32_t position) {
  const std::uint32_t n = contenu.NombreLignes();
  // One past the last row is the answer when the loop finds nothing: with 12 rows and a start at
  // 5, the offset is 13 - 5 = 8.
  std::uint32_t trouve = n + 1;
  for (std::uint32_t p = position + 1; p <= n; ++p) {
    TValeurCelluleResponsable v;
    TexteCelluleResponsable(genre, contenu, p, colonne, v);
    if (v.Vide) {
      trouve = p;
      break;
    }
  }
  return static_cast<std::int32_t>(trouve) - static_cast<std::int32_t>(position);
}

std::string CivilitePrenomsNomResponsable(TNetBase* base, std::uint32_t responsable) {
  TypeResponsable a;
  if (!TAccesResponsables::LireArticle(base, responsable, a)) return {};
  std::string texte;
  // Civility, first names, then name. Empty parts are skipped and a space is added only after
  // existing text, so a missing part leaves no double or leading space.
  for (const std::string& partie : {crCiviliteDe(base, a.Civilite), LireTexteCourt(&a.Prenoms), LireTexteCourt(&a.Nom)}) {
    if (partie.empty()) continue;
    if (!texte.empty()) texte += ' ';
    texte += partie;
  }
  return texte;
}

std::string InfoFantomeResponsables(TGenreListeResponsables& genre) {
  const std::vector<std::uint32_t> s = genre.GetSources().Selection();
  if (s.empty()) return {};
  if (s.size() == 1) return CivilitePrenomsNomResponsable(genre.GetBase(), s.front());
  return TraduireOuCle("WinAffSalleselection");
}

// The result is reset first, so a guardian who is not listed leaves no earlier values in it.
// Position 0 means not listed. Otherwise the rows' table is moved to that position in the sort
// index, and the numbers are filled only if the move succeeds.
bool RessourceDeLigneResponsable(TContenuListe& contenu, std::uint32_t responsable, TRessourceLigneResponsable& r) {
  r = {};
  void* table = contenu.TableLignes();
  const std::uint32_t position = contenu.PositionDeRessource(responsable);
  bool trouve = false;
  if (position != 0) {
    trouve = TypeQo::AllerAPosition(table, IndexLigneTri, position);
    if (trouve) r.RessourceAffichee = r.Ressource = responsable;
  }
  // Called whether or not the row was found, and after the move above, since it works from the
  // contents record's own state.
  contenu.PositionnerRessourceDeLigne();
  return trouve;
}

TComptesListe CompterListeResponsables(TNetBase* base, const TContenuListe& contenu, std::uint32_t selectionnees) {
  // The total is the plain number of records; unlike the teachers' count, nothing is deducted.
  return TComptesListe{TAccesResponsables::Nombre(base), contenu.NombreLignes(), selectionnees};
}

std::vector<std::uint32_t> TousLesResponsablesListe(TGenreListeResponsables& genre) {
  // A separate contents record, so the list on screen keeps its rows and its sort.
  TContenuListe tous(genre);
  RemplirListeResponsables(tous, ColonneResponsableNom, ColonneResponsablePrenom, SourceTous);
  return tous.RessourcesTriees();
}

// ---- Extraction

bool ExtraireResponsables(TGenreListeResponsables& genre, std::uint8_t mode) {
  TNetBase* base = genre.GetBase();
  // An unknown mode or a missing table is refused before anything is read, so false means that no
  // mark was changed.
  if (TAccesResponsables::Table(base) == nullptr || mode > 3) return false;
  std::vector<std::uint32_t> selection = genre.GetSources().Selection();
  std::sort(selection.begin(), selection.end());
  const auto selectionne = [&](std::uint32_t r) { return std::binary_search(selection.begin(), selection.end(), r); };
  std::vector<std::pair<std::uint32_t, bool>> marques;
  // Mode 0 keeps the initial true and marks everyone. With guardians 2 and 6 extracted and 6 and 8
  // selected, mode 1 gives 6 and 8, mode 2 gives 2, mode 3 gives 2, 6 and 8. All the decisions are
  // made before the first write.
  genre.PourChaqueParNom([&](std::uint32_t r) {
    bool m = true;
    if (mode == 1) m = selectionne(r);
    else if (mode == 2) m = genre.EstExtrait(r) && !selectionne(r);
    else if (mode == 3) m = genre.EstExtrait(r) || selectionne(r);
    marques.emplace_back(r, m);
  });
  for (const auto& [r, m] : marques) SetExtraitResponsable(base, r, m);
  return true;
}

void ExtraireTousResponsables(TNetBase* base, bool marque) {
  TGenreListeResponsables genre(base);
  // Writing from inside the visit is possible because PourChaqueParNom has finished its walk
  // before it calls the visitor.
  genre.PourChaqueParNom([&](std::uint32_t r) { SetExtraitResponsable(base, r, marque); });
}

// Every guardian's mark is rewritten, not only those of the class: the others lose theirs, and a
// class without guardians clears them all. The sort is what the binary search needs, as the
// guardians are collected in pupil order.
void ExtraireResponsablesDesEleves(TGenreListeResponsables& genre, std::uint32_t classe) {
  std::vector<std::uint32_t> collectes = genre.ResponsablesDesEleves(classe);
  std::sort(collectes.begin(), collectes.end());
  genre.PourChaqueParNom([&](std::uint32_t r) {
    SetExtraitResponsable(genre.GetBase(), r, std::binary_search(collectes.begin(), collectes.end(), r));
  });
}

}  // namespace brevanor
