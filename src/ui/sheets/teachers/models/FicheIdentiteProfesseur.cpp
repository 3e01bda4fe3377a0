/*
 * Builds the texts of one teacher's identity sheet, and analyses and changes a selection of
 * several teachers. For one teacher, the person's own record and the administrative record are
 * read side by side and turned into labelled texts, where an empty text means nothing to show. For
 * several, Analyser has to run first: it fills the lists, flags and reference record from which
 * the check box state, the item to show and the SMS change are then worked out. One table ties
 * each multi-selection value to its order, its field and its list, so reading, comparing and
 * writing stay in step.
 */
#include "ui/sheets/teachers/models/FicheIdentiteProfesseur.h"

#include <algorithm>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/administration/Villes.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/Pays.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Grades.h"
#include "netbase/Transactions.h"
#include "platform/Dates.h"
#include "platform/Reglages.h"
#include "platform/Texte.h"
#include "ui/sheets/models/FichesIdentite.h"
#include "ui/sheets/teachers/models/CadreAnneeEnCours.h"
#include "ui/sheets/teachers/models/CadreCarriereProfesseur.h"
#include "ui/sheets/teachers/models/EditionsCarriere.h"

namespace brevanor {

namespace {

using TIP = TypeInfosProfesseur;

constexpr TChaineDeRessource RS_fipNe{"FicAffInfosProfesseurIdent_RS_Ne", "Né(e)"};
constexpr TChaineDeRessource RS_fipLe{"FicAffInfosProfesseurIdent_RS_Le", "le %0s"};
constexpr TChaineDeRessource RS_fipA{"FicAffInfosProfesseurIdent_RS_A", "à %0s"};
// The trailing space is part of the label, because the value is appended straight after it.
constexpr TChaineDeRessource RS_fipDepuis{"FicAffInfosProfesseurIdent_RS_Depuis", "depuis le "};
constexpr TChaineDeRessource RS_fipEchelon{"FicAffInfosProfesseurIdent_RS_Echelon", "échelon "};
constexpr TChaineDeRessource RS_fipRecrute{"FicAffInfosProfesseurIdent_RS_Recrute", "Recruté au titre de la discipline "};
constexpr TChaineDeRessource RS_fipInspecte{"FicAffInfosProfesseurIdent_RS_Inspecte", "Inspecté le "};
constexpr TChaineDeRessource RS_fipPar{"FicAffInfosProfesseurIdent_RS_Par", "par "};
constexpr std::int32_t fipFormatNom = 5;  // civility, name and first name

IOptionsDebugFiches* fipOptions = nullptr;

// Puts the value where the first "%0s" stands, so "à %0s" with "Lyon" gives "à Lyon". A text that
// lacks the placeholder gets the value at its end, so the value is not lost.
std::string fipFormat(const TChaineDeRessource& format, const std::string& valeur) {
  std::string t = TexteRessource(format);
  const std::size_t i = t.find("%0s");
  return i == std::string::npos ? t + valeur : t.replace(i, 3, valeur);
}
// A date of 0 means no date and gives an empty text, which callers test to leave out the words
// around it.
std::string fipDate(double d) {
  return d == 0 ? std::string() : platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, d);
}
// The empty case avoids showing "(depuis le )" with nothing in it.
std::string fipDepuis(const std::string& date) {
  return date.empty() ? std::string() : "(" + TexteRessource(RS_fipDepuis) + date + ")";
}

// The teacher's record read, an empty one (no discipline) when he has none; nothing is created.
// A discipline of 0 reads as the empty discipline.
TIP fipInfos(TNetBase* base, std::uint32_t professeur) {
  TIP a;
  const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(base, professeur);
  if (n == 0 || !TInfosProfesseur::LireArticle(base, n, a)) {
    // Clearing the record drops whatever a failed read may have left in it; only the teacher's
    // number is then put back.
    a = TIP{};
    a.Professeur = professeur;
  }
  // With this, a stored 0 and the empty discipline's own number compare as equal when a selection
  // is analysed.
  if (a.Discipline == 0) a.Discipline = TDiscipline::NumeroVide(base);
  return a;
}

// The pointer to member lets one row serve both for reading the field from a record and for naming
// the order that changes it.
struct TValeurMultiDesc {
  const char* Ordre;
  std::uint32_t TIP::*Champ;
  ListeCarriere Liste;  // the career frame's list (not for the country)
};
// Indexed directly by the ValeurMulti tag, which starts at 1, so row 0 is only a filler and the
// rows must follow the enum's order: Echelon is 3 and finds its field in row 3.
const TValeurMultiDesc fipValeurs[] = {
    {nullptr, nullptr, ListeCarriere::Grade},
    {"TOrdreModifierPaysTableauInfosProfesseurs", &TIP::Pays, ListeCarriere::Grade},
    {"TOrdreModifierGradeTableauInfosProfesseur", &TIP::Grade, ListeCarriere::Grade},
    {"TOrdreModifierEchelonGradeTableauInfosProfesseur", &TIP::EchelonGrade, ListeCarriere::Echelon},
    {"TOrdreModifierDisciplineTableauInfosProfesseur", &TIP::Discipline, ListeCarriere::Discipline},
    {"TOrdreModifierModaliteServiceTableauInfosProfesseur", &TIP::ModaliteService, ListeCarriere::ModaliteService},
    {"TOrdreModifierModaliteAffectationTableauInfosProfesseur", &TIP::ModaliteAffectation,
     ListeCarriere::ModaliteAffectation},
};
// The tag must be 1 to 6. Nothing checks it here, and row 0 holds a null field pointer.
const TValeurMultiDesc& fipValeur(ValeurMulti v) { return fipValeurs[static_cast<std::size_t>(v)]; }

}  // namespace

// ---- Debug options

bool IOptionsDebugFiches::AvecInfosLoginEnseignantVisible() {
  // A setting that is absent reads as off; a stored value other than 0 reads as on.
  const auto v = platform::TReglages::LireEntier(platform::TRuche::Utilisateur, CleOptionsDebugFiches,
                                                 OptionInfosLoginEnseignantVisible);
  return v.has_value() && *v != 0;
}

IOptionsDebugFiches& OptionsDebugFiches() {
  static IOptionsDebugFiches programme;
  return fipOptions != nullptr ? *fipOptions : programme;
}

// Only the pointer is kept, so the object must outlive its use here or be replaced first.
void InstallerOptionsDebugFiches(IOptionsDebugFiches* options) { fipOptions = options; }

// ---- One teacher

bool LoginVisibleProfesseur(std::uint32_t professeur, std::uint32_t professeurConnecte, bool commandeLoginVisible) {
  // The debug option is required in both cases. The test against 0 keeps "nobody signed in" from
  // matching a teacher number of 0.
  return OptionsDebugFiches().AvecInfosLoginEnseignantVisible() &&
         (commandeLoginVisible || (professeurConnecte != 0 && professeurConnecte == professeur));
}

// When the teacher cannot be read, the view comes back with its defaults: empty texts, an empty
// address list and LoginVisible false, whatever was asked.
TVueIdentiteProfesseur LireVueIdentiteProfesseur(TNetBase* base, std::uint32_t professeur, bool loginVisible) {
  TVueIdentiteProfesseur v;
  TypeProfesseur p;
  if (!TAccesProfesseurs::LireArticle(base, professeur, p)) return v;
  const TIP a = fipInfos(base, professeur);
  v.Nom = TAccesProfesseurs::GetNomFormate(base, professeur, fipFormatNom);
  v.NumeroNational = LireTexteCourt(&p.NumeroInsee);
  const std::string jeuneFille = LireTexteCourt(&a.NomJeuneFille);
  const std::string naissance = TAccesProfesseurs::TexteDeArticle(base, p, TexteProfesseur::DateNaissance);
  const std::string lieu = LireTexteCourt(&p.LieuNaissance);
  v.DateNaissance = naissance.empty() ? std::string() : fipFormat(RS_fipLe, naissance);
  v.LieuNaissance = lieu.empty() ? std::string() : fipFormat(RS_fipA, lieu);
  // One of the three details is enough to show the birth line. With only a birthplace, Ne is
  // "Né(e)" and the place follows in its own text.
  if (!jeuneFille.empty() || !naissance.empty() || !lieu.empty())
    v.Ne = TexteRessource(RS_fipNe) + (jeuneFille.empty() ? std::string() : " " + jeuneFille);

  // The current-year model is loaded even when the login stays hidden, because the
  // principal-teacher classes come from it too. Charger has to come before its getters.
  TModeleAnneeEnCours annee(base, 0);
  annee.Charger(professeur);
  v.ClassesPrincipal = annee.ClassesPrincipal();
  v.LoginVisible = loginVisible;
  // The login and password texts are asked for only when they may be shown; otherwise both fields
  // stay empty.
  if (loginVisible) {
    v.Login = annee.LoginAffiche();
    v.MotDePasse = annee.MotDePasseAffiche();
  }

  // Empty lines are pushed as well, so the positions are fixed: 0 to 3 the lines, 4 the postal
  // code, 5 the city, 6 the country.
  for (const TTexteCourt<32>* l : {&a.Adresse1, &a.Adresse2, &a.Adresse3, &a.Adresse4}) v.Adresse.push_back(LireTexteCourt(l));
  v.Adresse.push_back(LireTexteCourt(&a.CodePostal));
  v.Adresse.push_back(a.Ville != 0 ? TVille::GetLibelle(base, a.Ville) : std::string());
  v.Adresse.push_back(a.Pays != 0 ? TPays::GetNom(base, a.Pays) : std::string());
  v.Fixe = LireTexteCourt(&a.NumeroTel1);
  v.Portable = LireTexteCourt(&a.NumeroTel2);
  v.AccepteSMS = p.AccepteSMS != 0;
  v.Email = LireTexteCourt(&p.EMail);

  v.Diplome = LireTexteCourt(&p.Diplome);
  v.Grade = a.Grade != 0 ? LibelleGrade(base, a.Grade) : std::string();
  // The grade's date is shown only beside a grade that has a label.
  if (!v.Grade.empty()) v.DateGrade = fipDepuis(fipDate(a.DateGrade));
  if (a.EchelonGrade != 0) v.Echelon = TexteRessource(RS_fipEchelon) + std::to_string(a.EchelonGrade);
  // This date comes from the person's record, unlike the echelon itself, and does not depend on an
  // echelon being set.
  v.DateEchelon = fipDepuis(fipDate(p.DateEntreeEchelon));
  // This label is filled in even with no discipline; RecrutementVisible looks at the name and the
  // service instead to decide whether the line appears.
  v.Discipline = TexteRessource(RS_fipRecrute);
  // Name and label are tested separately because the joined text takes a separator, which could
  // make an empty discipline look filled.
  if (!TDiscipline::GetNom(base, a.Discipline).empty() || !TDiscipline::GetLibelle(base, a.Discipline).empty())
    v.NomDiscipline = TDiscipline::GetNomEtLibelle(base, a.Discipline, "   ");
  const std::string service = TListeLibellee::GetLibelle(GenreModaliteService, base, a.ModaliteService);
  if (!service.empty()) v.ModaliteService = "- " + service;
  v.ModaliteAffectation = TListeLibellee::GetLibelle(GenreModaliteAffectation, base, a.ModaliteAffectation);
  v.DateAffectation = fipDepuis(fipDate(a.DateAffectation));
  // The inspection date governs the whole group: without it, neither the inspector nor the note is
  // given.
  if (a.DateInspection != 0) {
    v.Inspection = TexteRessource(RS_fipInspecte) + fipDate(a.DateInspection);
    const std::string inspecteur = LireTexteCourt(&p.NomInspecteur);
    if (!inspecteur.empty()) v.Inspection += " " + TexteRessource(RS_fipPar) + inspecteur;
    v.Note = "- " + TAccesProfesseurs::TexteDeArticle(base, p, TexteProfesseur::NoteInspection);
  }
  return v;
}

// ---- Several teachers

void THandleMultiSelIdentProfesseur::Analyser(TNetBase* base, const std::vector<std::uint32_t>& professeurs) {
  Professeurs = professeurs;
  // The lists and flags are emptied first so that the same object can analyse one selection after
  // another.
  AcceptentSMS.clear();
  RefusentSMS.clear();
  SansPortable.clear();
  for (bool& d : Differents) d = false;
  // The first teacher's record is what the others are compared with. An empty selection gets a
  // blank record, and its flags all stay false.
  Reference = professeurs.empty() ? TIP{} : fipInfos(base, professeurs.front());
  for (const std::uint32_t n : professeurs) {
    TypeProfesseur p;
    // A teacher who cannot be read joins none of the SMS lists and is not compared, but stays in
    // Professeurs.
    if (!TAccesProfesseurs::LireArticle(base, n, p)) continue;
    const TIP a = fipInfos(base, n);
    if (p.AccepteSMS != 0) {
      AcceptentSMS.push_back(n);
    } else {
      RefusentSMS.push_back(n);
      // SansPortable is thus a part of RefusentSMS; a teacher who accepts SMS without a mobile
      // number is not listed in it.
      if (LireTexteCourt(&a.NumeroTel2).empty()) SansPortable.push_back(n);
    }
    // A difference once found is kept: grades 4, 4, 7, 4 give false, false, true, true.
    for (const ValeurMulti v : ValeursMulti)
      Differents[static_cast<std::size_t>(v)] =
          Differents[static_cast<std::size_t>(v)] || ValeurReference(a, v) != ValeurReference(Reference, v);
  }
}

// Grey is possible only for a mixed selection: 2 accepting and 1 refusing give grey, 3 and 0
// checked, 0 and 3 unchecked, and so does an empty selection.
TEtatCaseSMS THandleMultiSelIdentProfesseur::EtatCaseSMS() const {
  TEtatCaseSMS e;
  e.GrisAutorise = !AcceptentSMS.empty() && !RefusentSMS.empty();
  e.Etat = e.GrisAutorise ? EtatCase::Grisee : !AcceptentSMS.empty() ? EtatCase::Cochee : EtatCase::NonCochee;
  return e;
}

// Works on the lists left by Analyser. Say 1 and 2 accept, 3 and 4 refuse, and 4 has no mobile
// number. Checked sends true for 1, 2 and 3 and counts 1 in sansPortable; grey sends true for 1
// and 2 and false for 3; unchecked sends false for all three. Teacher 4 gets no order, as he
// already refuses.
bool THandleMultiSelIdentProfesseur::AppliquerAccepteSMS(TNetBase* base, EtatCase etat, std::size_t& sansPortable) const {
  sansPortable = 0;
  std::vector<std::uint32_t> refusent;
  for (const std::uint32_t n : RefusentSMS)
    if (std::find(SansPortable.begin(), SansPortable.end(), n) == SansPortable.end()) refusent.push_back(n);
  const bool pourAcceptent = etat != EtatCase::NonCochee;
  const bool pourRefusent = etat == EtatCase::Cochee;
  if (etat == EtatCase::Cochee) sansPortable = SansPortable.size();
  return EssayerDansTransaction(base, [&] {
    // The cast gives both pairs the same type: AcceptentSMS is const inside this const method
    // while refusent is not, and an initializer list needs identical elements.
    for (const auto& [liste, valeur] : {std::pair{&AcceptentSMS, pourAcceptent}, std::pair{static_cast<const std::vector<std::uint32_t>*>(&refusent), pourRefusent}}) {
      // An empty list sends no order and is no failure, so two empty lists answer true.
      if (liste->empty()) continue;
      TResultatParCode* r = nullptr;
      const bool ok = ModifierAccepteSMSTableauProfesseurs(base, *liste, valeur, &r);
      // The result is released before the success test, so that a refusal does not leave it
      // behind.
      Liberer(r);
      if (!ok) return false;
    }
    return true;
  });
}

std::uint32_t ValeurReference(const TypeInfosProfesseur& reference, ValeurMulti valeur) {
  return reference.*fipValeur(valeur).Champ;
}

TListeGenre ItemsMulti(TNetBase* base, ValeurMulti valeur) {
  // The "as is" item carries 0, as an item for no value can too, so its place at the front is what
  // tells it apart.
  TListeGenre items{{TraduireOuCle("FicAffInfosProfesseurIdentTelQuel"), 0}};
  TListeGenre suite;
  // Countries come from the address helpers, so the list named in the country's table row is not
  // used.
  if (valeur == ValeurMulti::Pays) {
    TUtilitairesAdresse::RemplirPays(base, suite);
  } else {
    TModeleCarriereProfesseur carriere(base, true);
    // The model's lists must be filled before Items reads one of them.
    carriere.RemplirListes();
    suite = carriere.Items(fipValeur(valeur).Liste);
  }
  items.insert(items.end(), suite.begin(), suite.end());
  return items;
}

// The items must come from ItemsMulti for the same value, and the selection must already be
// analysed.
int ItemMulti(const TListeGenre& items, const THandleMultiSelIdentProfesseur& selection, ValeurMulti valeur) {
  return ItemMultiSelection(items, selection.Differe(valeur), ValeurReference(selection.Reference, valeur));
}

bool AppliquerValeurMulti(TNetBase* base, const std::vector<std::uint32_t>& professeurs, ValeurMulti valeur,
                          std::uint32_t numero) {
  return EnvoyerValeurTableauInfosProfesseurs(base, professeurs, fipValeur(valeur).Ordre, numero);
}

bool AppliquerDiplomeMulti(TNetBase* base, const std::vector<std::uint32_t>& professeurs, const std::string& texte) {
  // Both refusals come before the transaction is opened, so nothing is started for an empty text
  // or selection.
  if (texte.empty() || professeurs.empty()) return false;
  const std::string diplome = platform::PremiersCaracteres(texte, TModeleCarriereProfesseur::LargeurTexte);
  return EssayerDansTransaction(base, [&] {
    TResultatParCode* r = nullptr;
    const bool ok = ModifierDiplomeTableauProfesseur(base, professeurs, diplome, &r);
    Liberer(r);
    return ok;
  });
}

}  // namespace brevanor
