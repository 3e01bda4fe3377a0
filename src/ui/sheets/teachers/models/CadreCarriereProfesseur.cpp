/*
 * Edits a teacher's career data in copies of two records, guided by two tables, ccpListes and
 * ccpDates, whose rows are picked by enum value and name the fields and keys to use. Charger
 * copies the records and fills the lists; the edit methods then write one field each and end in
 * Signaler. That marks the record holding the field and signals Validation only when the value
 * really changed. Storing is left to the identity frame's orders, which work on the same copies.
 */
#include "ui/sheets/teachers/models/CadreCarriereProfesseur.h"

#include <charconv>
#include <cmath>

#include "kernel/Traduire.h"
#include "model/administration/ListesLibellees.h"
#include "model/courses/Professeurs.h"
#include "model/people/InfosProfesseurs.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Grades.h"
#include "platform/Dates.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TIP = TypeInfosProfesseur;

// One list of the frame: its none item's key (nil: the kind's own first article, renamed), its
// reference-list editor, the administrative field, its articles and its empty article.
struct TListeCarriereDesc {
  const char* CleAucun;
  bool RenommerPremier;  // the first article (the empty one) shows CleAucun
  const char* CleEditeur;
  // A pointer to member lets Valeur and ChoisirArticle serve the five lists with the same code,
  // whichever field is behind them.
  std::uint32_t TIP::*Champ;
  TListeGenre (*Articles)(TNetBase*);
  // Gives the number stored when nothing is chosen: 0 for grades and echelons, the kind's empty
  // article for the other lists.
  std::uint32_t (*Vide)(TNetBase*);
};

TListeGenre ccpGrades(TNetBase* base) { return ListeGrades(base); }
// Echelons have no table behind them: the number stored is the echelon itself. The blank item
// carries 0, so position and number coincide, item 7 being echelon 7.
TListeGenre ccpEchelons(TNetBase*) {
  TListeGenre l{{" ", 0}};
  for (std::uint32_t e = 1; e <= 11; ++e) l.emplace_back(std::to_string(e), e);
  return l;
}
TListeGenre ccpDisciplines(TNetBase* base) { return TDiscipline::RemplirListe(base); }
TListeGenre ccpAffectations(TNetBase* base) { return TListeLibellee::RemplirListe(GenreModaliteAffectation, base); }
TListeGenre ccpServices(TNetBase* base) { return TListeLibellee::RemplirListe(GenreModaliteService, base); }
std::uint32_t ccpZero(TNetBase*) { return 0; }
std::uint32_t ccpDisciplineVide(TNetBase* base) { return TDiscipline::NumeroVide(base); }
std::uint32_t ccpAffectationVide(TNetBase* base) { return TListeLibellee::NumeroVide(GenreModaliteAffectation, base); }
std::uint32_t ccpServiceVide(TNetBase* base) { return TListeLibellee::NumeroVide(GenreModaliteService, base); }

// In the order of ListeCarriere.
const TListeCarriereDesc ccpListes[] = {
    {"FicAffInfosProfesseurIdentAucun", false, "FicLstEditionGrades", &TIP::Grade, &ccpGrades, &ccpZero},
    {nullptr, false, nullptr, &TIP::EchelonGrade, &ccpEchelons, &ccpZero},
    {"FicAffInfosProfesseurIdentAucune", true, nullptr, &TIP::Discipline, &ccpDisciplines, &ccpDisciplineVide},
    {"FicAffInfosProfesseurIdentAucune", false, "FicLstEditionModalitesAffectation", &TIP::ModaliteAffectation,
     &ccpAffectations, &ccpAffectationVide},
    {"FicAffInfosProfesseurIdentAucune", false, "FicLstEditionModalitesService", &TIP::ModaliteService, &ccpServices,
     &ccpServiceVide},
};
// The enum value is used directly as the index, without a check. A new list therefore needs its
// row at the same rank as its enumerator, and the Listes array of the class, sized 5, must grow
// with it.
const TListeCarriereDesc& ccpListe(ListeCarriere l) { return ccpListes[static_cast<std::size_t>(l)]; }

// One date: the picker's title, the field of the administrative record or of the teacher's.
struct TDateCarriereDesc {
  const char* CleTitre;
  // Each row sets one of these two pointers and leaves the other null. The code tests Infos and,
  // when it is null, goes through Professeur without testing it, so a row with both null would
  // break Date and SaisirDate.
  double TIP::*Infos;
  double TypeProfesseur::*Professeur;
};
const TDateCarriereDesc ccpDates[] = {
    {"WinAffVSProfesseurTitreSaisieGrade", &TIP::DateGrade, nullptr},
    {"WinAffVSProfesseurTitreSaisieDateEchelon", nullptr, &TypeProfesseur::DateEntreeEchelon},
    {"WinAffVSProfesseurTitreSaisieAffectation", &TIP::DateAffectation, nullptr},
    {"WinAffVSProfesseurTitreSaisieInspection", &TIP::DateInspection, nullptr},
};
const TDateCarriereDesc& ccpDate(DateCarriere d) { return ccpDates[static_cast<std::size_t>(d)]; }

// A template so that one selector serves both uses: Texte passes a const record and gets a const
// reference, SaisirTexte gets one it can write through. Both fields must keep the same type, or
// the conditional would no longer yield a reference to the field.
template <class P>
auto& ccpChamp(P& p, TexteCarriere c) {
  return c == TexteCarriere::Diplome ? p.Diplome : p.NomInspecteur;
}

}  // namespace

TModeleCarriereProfesseur::TModeleCarriereProfesseur(TNetBase* base, bool consultation)
    : Base(base), Consultation(consultation) {}

void TModeleCarriereProfesseur::Charger(std::uint32_t professeur) {
  ChargerCopiesProfesseur(Base, professeur, Copies);
  RemplirListes();
  Validation.Desactiver();
}

void TModeleCarriereProfesseur::RemplirListes() {
  for (std::size_t i = 0; i < std::size(ccpListes); ++i) {
    const TListeCarriereDesc& d = ccpListes[i];
    TListeGenre articles = d.Articles(Base);
    TListeGenre& l = Listes[i];
    l.clear();
    // The none item is either added ahead of the articles, as here, or made from the first
    // article, renamed below. The echelons use neither, as their list already starts with a blank.
    if (d.CleAucun != nullptr && !d.RenommerPremier) l.emplace_back(TraduireOuCle(d.CleAucun), d.Vide(Base));
    l.insert(l.end(), articles.begin(), articles.end());
    // Only the text changes; the article keeps its number, so choosing or finding the item still
    // works. An empty list has no first article to rename.
    if (d.RenommerPremier && !l.empty()) l.front().first = TraduireOuCle(d.CleAucun);
  }
}

const TListeGenre& TModeleCarriereProfesseur::Items(ListeCarriere liste) const {
  return Listes[static_cast<std::size_t>(liste)];
}

std::uint32_t TModeleCarriereProfesseur::Valeur(ListeCarriere liste) const { return Copies.Infos.*ccpListe(liste).Champ; }

int TModeleCarriereProfesseur::Item(ListeCarriere liste) const {
  const TListeGenre& l = Items(liste);
  const std::uint32_t v = Valeur(liste);
  // The first match wins, so in a list with an added none item, the empty article's number gives
  // item 0 even if the articles contain it again.
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i].second == v) return static_cast<int>(i);
  // A value of 0 that is not the empty article (an older record) shows the none item too.
  return v == 0 && !l.empty() ? 0 : -1;
}

void TModeleCarriereProfesseur::Choisir(ListeCarriere liste, int item) {
  const TListeGenre& l = Items(liste);
  // The sign is tested before the cast, so -1 does not become a huge index. The echelon list has
  // 12 items: item 11 stores 11, while item 12 is out of range and stores 0.
  const bool dansListe = item > 0 && static_cast<std::size_t>(item) < l.size();
  ChoisirArticle(liste, dansListe ? l[static_cast<std::size_t>(item)].second : ccpListe(liste).Vide(Base));
}

void TModeleCarriereProfesseur::ChoisirArticle(ListeCarriere liste, std::uint32_t numero) {
  if (Consultation) return;
  std::uint32_t& champ = Copies.Infos.*ccpListe(liste).Champ;
  // Taken before the assignment, which would make the two equal.
  const bool change = champ != numero;
  champ = numero;
  Signaler(Copies.InfosModifiees, change);
}

const char* TModeleCarriereProfesseur::CleEditeur(ListeCarriere liste) { return ccpListe(liste).CleEditeur; }

TNetGenre* TModeleCarriereProfesseur::Table(ListeCarriere liste) const {
  switch (liste) {
    case ListeCarriere::Grade: return TableGrade(Base);
    case ListeCarriere::Discipline: return TDiscipline::Table(Base);
    case ListeCarriere::ModaliteAffectation: return TListeLibellee::Table(GenreModaliteAffectation, Base);
    case ListeCarriere::ModaliteService: return TListeLibellee::Table(GenreModaliteService, Base);
    case ListeCarriere::Echelon: break;
  }
  return nullptr;
}

double TModeleCarriereProfesseur::Date(DateCarriere date) const {
  const TDateCarriereDesc& d = ccpDate(date);
  return d.Infos != nullptr ? Copies.Infos.*d.Infos : Copies.Professeur.*d.Professeur;
}

const char* TModeleCarriereProfesseur::CleTitre(DateCarriere date) { return ccpDate(date).CleTitre; }

double TModeleCarriereProfesseur::DateProposee(DateCarriere date, double maintenant) const {
  const double stockee = Date(date);
  return stockee != 0 ? stockee : maintenant;
}

// The argument maintenant must be the very value given to DateProposee, because the doubles are
// compared exactly. With no stored date and 45000.5 proposed, getting 45000.5 back stores 0 and
// flags nothing, while 45001 is stored and flagged. A clock read again in between would turn an
// untouched proposal into a date.
void TModeleCarriereProfesseur::SaisirDate(DateCarriere date, double choisie, double maintenant) {
  if (Consultation) return;
  const TDateCarriereDesc& d = ccpDate(date);
  // The proposal taken back unchanged: no date.
  const double valeur = choisie == maintenant ? 0 : choisie;
  double& champ = d.Infos != nullptr ? Copies.Infos.*d.Infos : Copies.Professeur.*d.Professeur;
  const bool change = champ != valeur;
  champ = valeur;
  // The echelon date is the one date held in the teacher's record; the other three mark the
  // administrative record. The flag chosen decides which order is sent.
  Signaler(d.Infos != nullptr ? Copies.InfosModifiees : Copies.ProfesseurModifie, change);
}

std::string TModeleCarriereProfesseur::TexteDate(DateCarriere date) const {
  const double d = Date(date);
  // 0 stands for no date, so it must be caught before formatting.
  return d == 0 ? std::string() : platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, d);
}

std::string TModeleCarriereProfesseur::Texte(TexteCarriere champ) const {
  return LireTexteCourt(&ccpChamp(Copies.Professeur, champ));
}

void TModeleCarriereProfesseur::SaisirTexte(TexteCarriere champ, const std::string& texte) {
  if (Consultation) return;
  // Cut before the comparison: a 70-character text whose first 60 characters are those already
  // stored is no change.
  const std::string coupe = platform::PremiersCaracteres(texte, LargeurTexte);
  const bool change = coupe != Texte(champ);
  EcrireTexteCourt(&ccpChamp(Copies.Professeur, champ), static_cast<std::uint32_t>(LargeurTexte), coupe);
  Signaler(Copies.ProfesseurModifie, change);
}

std::string TModeleCarriereProfesseur::TexteNote() const {
  return TAccesProfesseurs::TexteDeArticle(Base, Copies.Professeur, TexteProfesseur::NoteInspection);
}

// The displayed mark may carry a decimal comma. SaisirNote accepts either separator, so this text
// can be entered again as it is.
std::string TModeleCarriereProfesseur::TexteEditionNote() const {
  std::string t = TexteNote();
  for (char& c : t)
    if (c == ',') c = '.';
  return t;
}

bool TModeleCarriereProfesseur::SaisirNote(const std::string& texte) {
  if (Consultation) return false;
  std::string t;
  // Spaces are dropped everywhere, not just at the ends, and a comma becomes the point that
  // from_chars expects whatever the locale: "1 2,5" becomes "12.5".
  for (const char c : texte)
    if (c != ' ') t.push_back(c == ',' ? '.' : c);
  double note = 0;
  // An empty text is valid and gives a mark of 0.
  if (!t.empty()) {
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), note);
    // Parsing must use the whole text: "12a" stops before the end and is refused. The isfinite
    // test turns away "inf" and "nan", which from_chars reads as numbers. Nothing has been written
    // yet, so a refusal leaves the mark as it was.
    if (erreur != std::errc() || fin != t.data() + t.size() || !std::isfinite(note)) return false;
  }
  const bool change = note != Copies.Professeur.NoteInspection;
  Copies.Professeur.NoteInspection = note;
  Signaler(Copies.ProfesseurModifie, change);
  // True means that the text was accepted, not that the mark changed.
  return true;
}

std::string TModeleCarriereProfesseur::Titre() const {
  // A temporary identity model lends its wording. Its Titre needs just the base and the teacher's
  // number, so Charger is not called and no record or list is loaded.
  TModeleIdentiteProfesseur identite(Base);
  identite.Copies.NumeroProfesseur = Copies.NumeroProfesseur;
  return identite.Titre();
}

void TModeleCarriereProfesseur::Signaler(bool& drapeau, bool change) {
  MarquerSi(drapeau, change);
  if (change) Validation.SignalerChangement();
}

// The career fields live in the same two copies as the identity fields, so the whole-record orders
// of the identity frame store them as well.
TEnvoisCadre EnvoisCarriereProfesseur(TNetBase* base, const TCopiesIdentiteProfesseur& copies) {
  return EnvoisIdentiteProfesseur(base, copies);
}

std::string TexteSupport(std::uint8_t support) {
  switch (support) {
    case 0: return TraduireOuCle("WinAffVSProfesseurPrincipal");
    case 1: return TraduireOuCle("WinAffVSProfesseurSecondaire");
    default: return TraduireOuCle("WinAffVSProfesseurGele");
  }
}

}  // namespace brevanor
