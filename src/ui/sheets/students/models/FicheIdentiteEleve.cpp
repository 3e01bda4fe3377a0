/*
 * Prepares the student identity sheet in two forms. For one student, LireVueIdentiteEleve turns
 * the record into ready-made texts, and the SMS consent can be switched directly. For a selection,
 * TModeleIdentiteMulti first analyses the students, then sends each choice to all of them at once.
 * AnalyserSelection must therefore come first: it fills the lists and the selection that the later
 * methods read.
 */
#include "ui/sheets/students/models/FicheIdentiteEleve.h"

#include "core/objects/Traduction.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/administration/Villes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/Pays.h"
#include "platform/Dates.h"
#include "ui/sheets/models/FichesIdentite.h"
#include "ui/sheets/students/models/CadreScolariteEleve.h"
#include "ui/sheets/students/models/CopieEleve.h"
#include "ui/sheets/students/models/ServicesFichesEleves.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_fieNe{"FicAffInfosEleveIdent_RS_Ne", "Né(e)"};
constexpr TChaineDeRessource RS_fieLe{"FicAffInfosEleveIdent_RS_Le", "le"};
constexpr TChaineDeRessource RS_fieA{"FicAffInfosEleveIdent_RS_A", "à"};
constexpr TChaineDeRessource RS_fieMajeur{"FicAffInfosEleveIdent_RS_Majeur", "(Majeur)"};
constexpr TChaineDeRessource RS_fieSortie{"FicAffInfosEleveIdent_RS_Sortie", "Sortie de l'établissement le"};
constexpr TChaineDeRessource RS_fieMotif{"FicAffInfosEleveIdent_RS_Motif", "Motif :"};
constexpr TChaineDeRessource RS_fieIdentite{"FicAffInfosEleveIdent_RS_Identite", "Identité"};
constexpr TChaineDeRessource RS_fieSelectionnes{"FicAffInfosEleveIdent_RS_Selectionnes", "élèves sélectionnés"};
constexpr TChaineDeRessource RS_fieTelQuel{"FicAffInfosEleveIdent_RS_TelQuel", "Tel quel"};
constexpr TChaineDeRessource RS_fieFeminin{"FicAffInfosEleveIdent_RS_Feminin", "Féminin"};
constexpr TChaineDeRessource RS_fieMasculin{"FicAffInfosEleveIdent_RS_Masculin", "Masculin"};

std::string fieDate(double d) {
  return platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, d);
}

// Student N made current for a read of the current record, the table's position kept.
template <class F>
auto fieSurEleve(TNetBase* base, std::uint32_t eleve, F lecture) -> decltype(lecture()) {
  // When the student cannot be reached, the result is the empty value of the reader's type, false
  // for a bool. The guard restores the table's position after the read.
  TNetGenre* t = TEleve::Table(base);
  const TPositionGardee garde(t);
  if (t == nullptr || !t->AllerA(eleve)) return {};
  return lecture();
}

}  // namespace

// A zero or unknown number returns the view as constructed, without setting Existe.
TVueIdentiteEleve LireVueIdentiteEleve(TNetBase* base, std::uint32_t eleve, double aujourdhui) {
  TVueIdentiteEleve v;
  TypeEleve e;
  if (eleve == 0 || !TEleve::LireArticle(base, eleve, e)) return v;
  v.Existe = true;
  // Empty parts are skipped so that no double blank appears: "MARTIN", "Paul", "", "Jean" gives
  // "MARTIN Paul Jean".
  for (const TTexteCourt<25>* n : {&e.Nom, &e.Prenom, &e.Prenom2, &e.Prenom3}) {
    const std::string t = LireTexteCourt(n);
    if (t.empty()) continue;
    if (!v.Nom.empty()) v.Nom += ' ';
    v.Nom += t;
  }
  v.Feminin = e.Sexe != 0;
  v.NumeroNational = LireTexteCourt(&e.NumeroNational);
  // The "born" label is set as soon as a birth date, birthplace or nationality follows it, and
  // stays empty when none of them is known.
  const std::string ne = TexteRessource(RS_fieNe);
  if (e.Date > 0) {
    v.DateNaissance = TexteRessource(RS_fieLe) + " " + fieDate(e.Date);
    v.Ne = ne;
    // The majority test reads the table's current record rather than the copy e, hence the move to
    // the student. It is skipped without a birth date.
    if (fieSurEleve(base, eleve, [&] { return eleve::EstMajeurCourant(base, aujourdhui); }))
      v.Majeur = TexteRessource(RS_fieMajeur);
  }
  if (e.VilleNaissance != 0) {
    v.LieuNaissance = TexteRessource(RS_fieA) + " " + TVille::GetLibelleAvecDepartement(base, e.VilleNaissance);
    v.Ne = ne;
  }
  if (e.PaysNat != 0) {
    v.Nationalite = "- " + TPays::GetNom(base, e.PaysNat);
    v.Ne = ne;
  }
  const TTexteCourt<32>* lignes[] = {&e.Adresse1, &e.Adresse2, &e.Adresse3, &e.Adresse4};
  for (std::size_t i = 0; i < 4; ++i) v.Adresses[i] = LireTexteCourt(lignes[i]);
  v.CodePostal = LireTexteCourt(&e.CodePostal);
  if (e.Ville != 0) v.Ville = TVille::GetLibelle(base, e.Ville);
  if (e.Pays != 0) v.Pays = TPays::GetNom(base, e.Pays);
  v.Portable = LireTexteCourt(&e.Telephone);
  v.AccepteSMS = e.AvecSMS != 0;
  v.Email = LireTexteCourt(&e.Email);

  // Either piece of information is enough to show the line. With a reason but no date, Sortie
  // stays empty and only Motif has text; its leading blank separates it from the date when both
  // are present.
  v.SortieVisible = e.DateSortieEtablissement > 0 || e.MotifSortie != 0;
  if (e.DateSortieEtablissement > 0) v.Sortie = TexteRessource(RS_fieSortie) + " " + fieDate(e.DateSortieEtablissement);
  if (e.MotifSortie != 0)
    v.Motif = " (" + TexteRessource(RS_fieMotif) + " " + TListeLibellee::GetLibelle(GenreMotifSortie, base, e.MotifSortie) +
              ")";
  if (e.Provenance != 0) v.Provenance = TListeLibellee::GetLibelle(GenreProvenance, base, e.Provenance);
  return v;
}

TVueIdentiteEleve LireVueIdentiteEleve(TNetBase* base, std::uint32_t eleve) {
  return LireVueIdentiteEleve(base, eleve, AujourdhuiFichesEleves(base));
}

// Inverts the value stored in the base, not the one the caller displays. accepte is written only
// on success, so a refusal leaves the caller's state as it was.
bool BasculerAccepteSMSEleve(TNetBase* base, std::uint32_t eleve, bool& accepte) {
  TypeEleve e;
  if (!TEleve::LireArticle(base, eleve, e)) return false;
  const bool nouvelle = e.AvecSMS == 0;
  TResultatParCode* r = nullptr;
  const bool ok = fieSurEleve(base, eleve, [&] { return TEleve::ModifierAvecSMS(base, nouvelle, &r); });
  // The refusal is reported before r is released. r can still be null here, when the student could
  // not be reached.
  if (!ok) SignalerRefusEleve(base, r);
  Liberer(r);
  if (ok) accepte = nouvelle;
  return ok;
}

std::string TitreIdentiteEleve(std::size_t selectionnes) {
  std::string t = TexteRessource(RS_fieIdentite);
  if (selectionnes > 1) t += " (" + std::to_string(selectionnes) + " " + TexteRessource(RS_fieSelectionnes) + ")";
  return t;
}

TListeGenre ListeSexesMulti() {
  return {{TexteRessource(RS_fieTelQuel), 0}, {TexteRessource(RS_fieFeminin), 1}, {TexteRessource(RS_fieMasculin), 2}};
}

TModeleIdentiteMulti::TModeleIdentiteMulti(TNetBase* base) : MultiSelection(base, 0), Base(base) {
  // Captures only base, so the callback does not depend on the address of this model.
  MultiSelection.SurRefus = [base](TResultatParCode* refus) { SignalerRefusEleve(base, refus); };
}

void TModeleIdentiteMulti::AnalyserSelection(const std::vector<std::uint32_t>& selection) {
  Selection = selection;
  TListeGenre& villes = Listes[Indice(ListeIdentiteMulti::LieuNaissance)];
  TUtilitairesAdresse::RemplirVilles(Base, villes, false, true);
  Listes[Indice(ListeIdentiteMulti::Nationalite)] = TUtilitairesAdresse::ListeNationalites(Base);
  // The origins and exit reasons as the schooling dialog lists them.
  TModeleScolariteEleve scolarite(Base);
  scolarite.RemplirListes();
  Listes[Indice(ListeIdentiteMulti::Provenance)] = std::move(scolarite.Provenances);
  Listes[Indice(ListeIdentiteMulti::MotifSortie)] = std::move(scolarite.Motifs);
  // Added last, on top of the lists' own entries. For origins and exit reasons, item 0 is then
  // "Tel quel", item 1 the "none" entry and item 2 the first real record. The first two both carry
  // number 0, so only the item tells them apart.
  for (TListeGenre& l : Listes) l.insert(l.begin(), {TexteRessource(RS_fieTelQuel), 0});

  // Must run before the lines below, which read Differences.
  MultiSelection.Analyser(selection);
  TypeEleve premier;
  const bool lu = !selection.empty() && TEleve::LireArticle(Base, selection.front(), premier);
  // Both arrays are indexed in step with Listes, so their order has to follow that of
  // ListeIdentiteMulti. The first student's values can stand for the whole selection only where no
  // difference was found.
  const std::uint32_t valeurs[] = {premier.VilleNaissance, premier.PaysNat, premier.Provenance, premier.MotifSortie};
  const std::uint8_t differences[] = {DiffVilleNaissance, DiffPaysNationalite, DiffProvenance, DiffMotifSortie};
  for (std::size_t i = 0; i < Listes.size(); ++i)
    Items[i] = lu ? ItemMultiSelection(Listes[i], MultiSelection.Differences[differences[i]] != 0, valeurs[i]) : 0;
  // A date is shown only when the selection shares it and it is set; 0 covers a mixed, missing or
  // unreadable one.
  DateSortie = lu && MultiSelection.Differences[DiffDateSortieEtablissement] == 0 && premier.DateSortieEtablissement > 0
                   ? premier.DateSortieEtablissement
                   : 0;
}

// Origins and exit reasons are found by label, so duplicates give the first item, while cities and
// countries are found by number. The search starts at 1 to pass over "Tel quel", and -1 means not
// found, unlike the schooling frame, where that case gives item 0.
int TModeleIdentiteMulti::ItemDeReference(ListeIdentiteMulti liste, std::uint32_t numero) const {
  const TListeGenre& l = Liste(liste);
  const bool parLibelle = liste == ListeIdentiteMulti::Provenance || liste == ListeIdentiteMulti::MotifSortie;
  const std::string libelle =
      !parLibelle ? std::string()
                  : TListeLibellee::GetLibelle(liste == ListeIdentiteMulti::Provenance ? GenreProvenance : GenreMotifSortie,
                                               Base, numero);
  for (std::size_t i = 1; i < l.size(); ++i)
    if (parLibelle ? l[i].first == libelle : l[i].second == numero) return static_cast<int>(i);
  return -1;
}

bool TModeleIdentiteMulti::ChoisirItem(ListeIdentiteMulti liste, int item) {
  const TListeGenre& l = Liste(liste);
  // "Tel quel" sends nothing. The "none" entry is a real choice: item 1 of the exit reasons passes
  // this test and sends number 0 to the whole selection.
  if (item <= 0 || static_cast<std::size_t>(item) >= l.size() || Selection.empty()) return false;
  const std::uint32_t v = l[static_cast<std::size_t>(item)].second;
  // Each case captures the chosen number by value and differs only in the array order it calls;
  // the sending below is common to all four.
  TOrdreTableauEleves ordre;
  switch (liste) {
    case ListeIdentiteMulti::LieuNaissance:
      ordre = [v](TNetBase* b, TArrayOfNumero* t, TResultatParCode** r) { return TEleve::ModifierVilleNaissanceTableau(b, t, v, r); };
      break;
    case ListeIdentiteMulti::Nationalite:
      ordre = [v](TNetBase* b, TArrayOfNumero* t, TResultatParCode** r) { return TEleve::ModifierPaysNatTableau(b, t, v, r); };
      break;
    case ListeIdentiteMulti::Provenance:
      ordre = [v](TNetBase* b, TArrayOfNumero* t, TResultatParCode** r) { return TEleve::ModifierProvenanceTableau(b, t, v, r); };
      break;
    case ListeIdentiteMulti::MotifSortie:
      ordre = [v](TNetBase* b, TArrayOfNumero* t, TResultatParCode** r) { return TEleve::ModifierMotifSortieTableau(b, t, v, r); };
      break;
  }
  // The whole selection travels as one order in one transaction. Items is not updated here and
  // keeps the result of the last analysis.
  return EnvoyerEnTransaction(Base, {EnvoiTableauEleves(Base, Selection, ordre)}, TexteEleveExistant());
}

// Unlike ChoisirItem, item 0 is accepted and passed on to MultiSelection.
bool TModeleIdentiteMulti::AppliquerSexe(int item) {
  return !Selection.empty() && item >= 0 && item <= 2 && MultiSelection.AppliquerSexe(item);
}

// States above CaseGrisee are refused before reaching MultiSelection.
bool TModeleIdentiteMulti::AppliquerAccepteSMS(std::uint8_t etat) {
  return !Selection.empty() && etat <= CaseGrisee && MultiSelection.AppliquerSMS(etat);
}

// The date is sent as given. DateSortie changes only after the sending succeeds, so a refusal
// keeps the date previously shown.
bool TModeleIdentiteMulti::AppliquerDateSortie(double date) {
  if (Selection.empty()) return false;
  const auto ordre = [date](TNetBase* b, TArrayOfNumero* t, TResultatParCode** r) {
    return TEleve::ModifierDateSortieEtablissementTableau(b, t, date, r);
  };
  if (!EnvoyerEnTransaction(Base, {EnvoiTableauEleves(Base, Selection, ordre)}, TexteEleveExistant())) return false;
  DateSortie = date > 0 ? date : 0;
  return true;
}

}  // namespace brevanor
