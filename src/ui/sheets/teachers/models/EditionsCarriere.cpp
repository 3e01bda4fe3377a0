/*
 * Edits and displays the teachers' career values, for a whole selection or from one list cell.
 * Descriptor rows for list choices and for dates let one routine of each kind serve several
 * columns: it stops in read-only use, asks for the value, asks for confirmation, sends an order
 * inside a transaction and has the view refreshed. Reading never creates an information record;
 * sending to the information records obtains one for each teacher first. Dialogs and the selection
 * come through the context's services, and the last confirmed date is kept in an entry state
 * shared by the contexts that bring none of their own.
 */
#include "ui/sheets/teachers/models/EditionsCarriere.h"

#include <charconv>
#include <cmath>

#include "containers/ArraysValeurs.h"
#include "kernel/Traduire.h"
#include "model/administration/ListesLibellees.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/InfosProfesseurs.h"
#include "model/reference/Grades.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"
#include "platform/Dates.h"
#include "platform/Horloge.h"

namespace brevanor {

namespace {

using TIP = TypeInfosProfesseur;

// ---- The choices: one row each

struct TChoixCarriere {
  std::int32_t Colonne;
  const char* Ordre;
  const char* CleConfirmation;  // two or more teachers
  const char* CleChanger;       // one teacher who has a value
  const char* CleLegende;
  const char* CleAucun;         // row 0
  const TGenreTable* Genre;     // nil: the grades
  // Serves only to read the present value out of a record; the change itself goes through the
  // order named in Ordre.
  std::uint32_t TIP::*Champ;
};

const TChoixCarriere ecGrade{ColonneCarriereGrade, "TOrdreModifierGradeTableauInfosProfesseur",
                             "WinAffVSProfesseurConfirmerModifCodeGrade", "WinAffVSProfesseurChangerCodeGrade",
                             "WinAffVSProfesseurCodeGrade", "WinAffVSPRofesseurAucun", nullptr, &TIP::Grade};
const TChoixCarriere ecAffectation{ColonneCarriereModaliteAffectation,
                                   "TOrdreModifierModaliteAffectationTableauInfosProfesseur",
                                   "WinAffVSProfesseurConfirmerModifModaliteAffectation",
                                   "WinAffVSProfesseurChangerModaliteAffectation",
                                   "WinAffVSProfesseurModaliteAffectation", "WinAffVSProfesseurAucune",
                                   &GenreModaliteAffectation, &TIP::ModaliteAffectation};
const TChoixCarriere ecService{ColonneCarriereModaliteService, "TOrdreModifierModaliteServiceTableauInfosProfesseur",
                               "WinAffVSProfesseurConfirmerModifModaliteService",
                               "WinAffVSProfesseurChangerModaliteService", "WinAffVSProfesseurModaliteService",
                               "WinAffVSProfesseurAucune", &GenreModaliteService, &TIP::ModaliteService};
const TChoixCarriere ecFonction{ColonneCarriereFonction, "TOrdreModifierFonctionProfTableauInfosProfesseur",
                                "WinAffVSProfesseurConfirmerModifFonction", "WinAffVSProfesseurChangerFonction",
                                "WinAffVSProfesseurFonction", "WinAffVSProfesseurAucune", &GenreFonctionProf,
                                &TIP::FonctionProf};
const TChoixCarriere ecNature{ColonneCarriereNatureSupport, "TOrdreModifierNatureSupportTableauInfosProfesseur",
                              "WinAffVSProfesseurConfirmerModifNatureSupport",
                              "WinAffVSProfesseurChangerNatureSupport", "WinAffVSProfesseurNatureSupport",
                              "WinAffVSPRofesseurAucune", &GenreNatureSupport, &TIP::NatureSupport};

// The articles in the kind's display order (its names' order), each with its number.
TListeGenre ecArticles(TNetBase* base, const TChoixCarriere& c) {
  return c.Genre == nullptr ? ListeGrades(base) : TListeLibellee::RemplirListe(*c.Genre, base);
}
// The number of the kind's empty article, which is what row 0 stores. It need not be 0, so tests
// for "no value" compare with both.
std::uint32_t ecVide(TNetBase* base, const TChoixCarriere& c) {
  return c.Genre == nullptr ? NumeroGradeVide() : TListeLibellee::NumeroVide(*c.Genre, base);
}
std::string ecLibelle(TNetBase* base, const TChoixCarriere* c, std::uint32_t n) {
  if (n == 0 || c == nullptr) return {};
  return c->Genre == nullptr ? LibelleGrade(base, n) : TListeLibellee::GetLibelle(*c->Genre, base, n);
}

// ---- The dates: one row each

struct TDateCarriere {
  std::int32_t Colonne;
  const char* Ordre;  // nil: the teachers' own order of the echelon date
  const char* CleConfirmation;
  const char* CleTitre;
  // Handed unchanged to the date dialog.
  std::uint8_t Position;
  double TIP::*Champ;  // nil: the teacher's echelon date
};
const TDateCarriere ecDateGrade{ColonneCarriereDateGrade, "TOrdreModifierDateGradeTableauInfosProfesseur",
                                "WinAffVSProfesseurConfirmerModifDateGrade", "WinAffVSProfesseurTitreSaisieGrade", 40,
                                &TIP::DateGrade};
// The two null pointers go together: ecDate then reads the teacher's own record and ecEnvoyerDate
// takes the teachers' order, so neither pointer is followed. Setting only one of them would read
// one record and change another.
const TDateCarriere ecDateEchelon{ColonneCarriereDateEchelon, nullptr,
                                  "WinAffVSProfesseurConfirmerModifDateEntreeEchelon",
                                  "WinAffVSProfesseurTitreSaisieDateEchelon", 40, nullptr};
const TDateCarriere ecDateAffectation{ColonneCarriereDateAffectation,
                                      "TOrdreModifierDateAffectationTableauInfosProfesseur",
                                      "WinAffVSProfesseurConfirmerModifDateAffectation",
                                      "WinAffVSProfesseurTitreSaisieAffectation", 60, &TIP::DateAffectation};
const TDateCarriere ecDateInspection{ColonneCarriereDateInspection,
                                     "TOrdreModifierDateInspectionTableauInfosProfesseur",
                                     "WinAffVSProfesseurConfirmerModifDateInspection",
                                     "WinAffVSProfesseurTitreSaisieInspection", 75, &TIP::DateInspection};

// The teacher's record read, or an empty one when it has none (nothing is created).
TIP ecInfos(TNetBase* base, std::uint32_t professeur) {
  TIP a;
  const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(base, professeur);
  // The reset covers a failed read too, so callers get default values whatever the call left in a.
  if (n == 0 || !TInfosProfesseur::LireArticle(base, n, a)) a = TIP{};
  return a;
}
double ecDateEchelonProfesseur(TNetBase* base, std::uint32_t professeur) {
  TypeProfesseur p;
  return TAccesProfesseurs::LireArticle(base, professeur, p) ? p.DateEntreeEchelon : 0;
}
double ecDate(TNetBase* base, const TDateCarriere& d, std::uint32_t professeur) {
  return d.Champ == nullptr ? ecDateEchelonProfesseur(base, professeur) : ecInfos(base, professeur).*d.Champ;
}

// The teacher whose value is read: the one given, else the first selected.
std::uint32_t ecCourant(const std::vector<std::uint32_t>& selection, std::uint32_t courant) {
  // Gives 0 when there is neither a given teacher nor a selection.
  return courant != 0 ? courant : selection.empty() ? 0 : selection.front();
}

// Nothing changes on a base open for consultation only or in the application's consultation.
bool ecLectureSeule(TContexteEditionsCarriere& k) {
  // The null test has to come first, as the next one goes through the pointer. Once this function
  // has answered false, callers use k.Base without testing it again.
  return k.Base == nullptr || k.Base->GetModeOuverture() == GOF_LectureSeule || k.Servir().ConsultationSeule();
}

// Zero or one teacher passes without a question here. For a single teacher ecChoisir asks its own
// question, and only when a value would be replaced.
bool ecConfirmer(TContexteEditionsCarriere& k, std::size_t nombre, const char* cle) {
  return nombre < 2 || k.Servir().Question(k.Traduire(cle), k.AfficherConfirmations);
}

// The selection's information records (made when missing) as an array, then the order sent
// with it, all in one base transaction rolled back whole when the order is refused. The
// order's result is not shown.
bool ecEnvoyer(TContexteEditionsCarriere& k, const std::vector<std::uint32_t>& professeurs,
               const std::function<bool(TArrayOfNumero*)>& envoyer) {
  return EssayerDansTransaction(k.Base, [&] {
    // Filled inside the transaction because asking for a record's number may create the record: a
    // refused order then takes the new records away with it.
    auto tableau = CreerPossede<TArrayOfNumero>();
    // A teacher whose record number comes back as 0 is skipped, so the array can be shorter than
    // the selection and the order is still sent.
    for (const std::uint32_t p : professeurs)
      if (const std::uint32_t n = TInfosProfesseur::NumeroPourProfesseur(k.Base, p)) (void)tableau->Ajouter(n);
    return envoyer(tableau.get());
  });
}
bool ecEnvoyerValeur(TContexteEditionsCarriere& k, const std::vector<std::uint32_t>& professeurs, const char* ordre,
                     std::uint32_t valeur) {
  return ecEnvoyer(k, professeurs, [&](TArrayOfNumero* tableau) {
    // Starts null because an order may leave no result; it is released here whether the order
    // succeeded or not.
    TResultatParCode* r = nullptr;
    const bool ok = ModifierChampTableauInfosProfesseur(k.Base, ordre, tableau, valeur, &r);
    Liberer(r);
    return ok;
  });
}

// Answers false in read-only use and when the list is cancelled, true when the user declines the
// confirmation, and otherwise the order's success. As true alone does not prove that anything was
// sent, envoye tells the two cases apart.
bool ecChoisir(TContexteEditionsCarriere& k, const TChoixCarriere& c, std::uint8_t actualiser, std::uint32_t courant,
               bool& envoye) {
  envoye = false;
  if (ecLectureSeule(k)) return false;
  IServicesEditionsCarriere& s = k.Servir();
  const TListeGenre articles = ecArticles(k.Base, c);
  TChoixListe choix;
  choix.Legende = k.Traduire(c.CleLegende);
  choix.Annuler = k.Traduire("WinAffVSProfesseurAnnuler");
  // One more row than there are articles, for the "none" row at the top. With 4 articles there are
  // 5 rows, and row 3 shows articles[2].
  choix.NombreLignes = static_cast<std::int32_t>(articles.size()) + 1;
  const std::string aucun = k.Traduire(c.CleAucun);
  // The lambda holds articles and aucun by reference, so both must stay alive for as long as the
  // list can ask for its texts. A row out of range gives an empty text.
  choix.Colonnes.push_back({25 * k.LargeurCaractere, 0, MargeLigneChoix, [&](std::int32_t rang) {
                              if (rang == 0) return aucun;
                              return rang > 0 && static_cast<std::size_t>(rang) <= articles.size()
                                         ? articles[static_cast<std::size_t>(rang) - 1].first
                                         : std::string();
                            }});
  const std::int32_t rang = RangDeLigneChoisie(s.ChoisirDansListe(choix));
  if (rang < 0) return false;
  // Read after the list has closed, so the order goes to the teachers selected at that moment.
  const std::vector<std::uint32_t> professeurs = s.ProfesseursSelectionnes();
  const std::uint32_t vide = ecVide(k.Base, c);
  if (professeurs.size() < 2) {
    // With fewer than two teachers the question depends on the present value: 0 and the empty
    // article both count as no value, so a first choice is stored without asking.
    const std::uint32_t actuel = ecInfos(k.Base, ecCourant(professeurs, courant)).*c.Champ;
    if (actuel != 0 && actuel != vide && !s.Question(k.Traduire(c.CleChanger), true)) return true;
  } else if (!ecConfirmer(k, professeurs.size(), c.CleConfirmation)) {
    return true;
  }
  // The same shift by one as in the texts: row 0 stores the empty article's number, row 3 the
  // number held in articles[2].
  const std::uint32_t valeur =
      rang == 0 || static_cast<std::size_t>(rang) > articles.size() ? vide : articles[static_cast<std::size_t>(rang) - 1].second;
  // Set before the sending, so it stays true when the order is refused: it means "confirmed and
  // attempted", not "stored".
  envoye = true;
  const bool ok = ecEnvoyerValeur(k, professeurs, c.Ordre, valeur);
  // The refresh is asked for whether the order succeeded or not.
  s.Actualiser(actualiser);
  return ok;
}

// Drops envoye, so a declined confirmation counts as true for the callers, just like a stored
// value.
bool ecChoixValide(TContexteEditionsCarriere& k, const TChoixCarriere& c, std::uint32_t courant) {
  bool envoye = false;
  return ecChoisir(k, c, 1, courant, envoye);
}

// The date order with its date: the information records' field or the teachers' own.
bool ecEnvoyerDate(TContexteEditionsCarriere& k, const TDateCarriere& d, const std::vector<std::uint32_t>& professeurs,
                   double date) {
  // The echelon date belongs to the teacher's record, so this order takes the teachers' numbers
  // directly and no information record is created for it.
  if (d.Ordre == nullptr)
    return EssayerDansTransaction(k.Base, [&] {
      TResultatParCode* r = nullptr;
      const bool ok = ModifierDateEntreeEchelonTableauProfesseur(k.Base, professeurs, date, &r);
      Liberer(r);
      return ok;
    });
  return ecEnvoyer(k, professeurs, [&](TArrayOfNumero* tableau) {
    TOrdreDBReseauModal* o = CreerOrdreGenre(GenreInfosProfesseur, d.Ordre, TInfosProfesseur::Table(k.Base), 0, tableau);
    // Answering false makes the transaction roll back, including the records just created for the
    // array.
    if (o == nullptr) return false;
    // The date travels as the order's real parameter 0 and must be set before the order is
    // executed.
    o->SetReel(0, date);
    TResultatParCode* r = nullptr;
    const bool ok = ExecuterOrdreGenre(o, &r);
    Liberer(r);
    return ok;
  });
}

// Answers the order's success; confirmed set when the change was confirmed.
bool ecSaisirDate(TContexteEditionsCarriere& k, const TDateCarriere& d, std::uint8_t actualiser, std::uint32_t courant,
                  bool& confirme) {
  confirme = false;
  if (ecLectureSeule(k)) return false;
  IServicesEditionsCarriere& s = k.Servir();
  TEtatSaisieCarriere& etat = k.EtatSaisie();
  const std::vector<std::uint32_t> professeurs = s.ProfesseursSelectionnes();
  double date = 0;
  // In continuous entry the last confirmed date is proposed again in place of the teacher's own,
  // so one date can be given to several teachers in turn.
  if (etat.SaisieContinue) {
    date = etat.DerniereDateSaisie;
  } else {
    date = ecDate(k.Base, d, ecCourant(professeurs, courant));
    // A missing date is proposed as the present moment, taken from the context's clock when it has
    // one and from the platform otherwise.
    if (date <= 0) date = k.Maintenant ? k.Maintenant() : platform::MaintenantDateHeure();
  }
  // The variable carries the proposal in and the entry out; an answer other than 1 abandons the
  // edit.
  if (s.SaisirDate(date, k.Traduire(d.CleTitre), d.Position) != 1) return false;
  // A declined confirmation answers false here, whereas ecChoisir answers true in the same case.
  if (!ecConfirmer(k, professeurs.size(), d.CleConfirmation)) return false;
  confirme = true;
  // Remembered once confirmed and before the sending, so the date is proposed again in continuous
  // entry even when the order was refused.
  etat.DerniereDateSaisie = date;
  const bool ok = ecEnvoyerDate(k, d, professeurs, date);
  s.Actualiser(actualiser);
  return ok;
}

const char* const ecCleLogin = "WinAffVSProfesseurConfirmerModifLogin";
const char* const ecCleMotDePasse = "WinAffVSProfesseurConfirmerModifMotDePasse";

// Exactly 0 means no date and gives an empty text; other values are written in the region's short
// format.
std::string ecTexteDate(double date) {
  return date == 0 ? std::string() : platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, date);
}
// A whole number, blanks around allowed.
bool ecEntier(const std::string& texte, std::int32_t& valeur) {
  // Only spaces are trimmed, not tabs. A text that is empty or all spaces is refused before the
  // pointers are formed, since fin would then have no valid position.
  const std::size_t debut = texte.find_first_not_of(' '), fin = texte.find_last_not_of(' ');
  if (debut == std::string::npos) return false;
  const char* d = texte.data() + debut;
  const char* f = texte.data() + fin + 1;
  // The whole trimmed text must be used up: " 12 " gives 12, while "12a" is refused although
  // valeur has already become 12. Callers must therefore ignore valeur on false. "+5" is refused,
  // because from_chars takes no plus sign, and so is a number too large for 32 bits; "-3" is
  // accepted.
  const auto [p, e] = std::from_chars(d, f, valeur);
  return e == std::errc() && p == f;
}
std::int32_t ecJour(double date) { return static_cast<std::int32_t>(std::floor(date)); }

// Null for a column that is not a list choice; callers use this to move on to the next kind of
// column.
const TChoixCarriere* ecChoixDeColonne(std::int32_t colonne) {
  for (const TChoixCarriere* c : {&ecGrade, &ecAffectation, &ecService, &ecFonction, &ecNature})
    if (c->Colonne == colonne) return c;
  return nullptr;
}
const TDateCarriere* ecDateDeColonne(std::int32_t colonne) {
  for (const TDateCarriere* d : {&ecDateGrade, &ecDateEchelon, &ecDateAffectation, &ecDateInspection})
    if (d->Colonne == colonne) return d;
  return nullptr;
}

}  // namespace

std::uint32_t GroupeColonneCarriere(std::int32_t colonne) {
  // Relies on the numeric order of the column constants: a column numbered between these two joins
  // group 1 without any change here.
  if (colonne >= ColonneCarriereGrade && colonne <= ColonneCarriereDateEchelon) return 1;
  if (colonne == ColonneCarriereModaliteAffectation || colonne == ColonneCarriereDateAffectation) return 2;
  return 0;
}

// One state for the whole program, built on the first call. Contexts without their own Etat share
// it, and with it the continuous entry and its last date.
TEtatSaisieCarriere& EtatSaisieCarriere() {
  static TEtatSaisieCarriere etat;
  return etat;
}

// With no services set, a default object answers, so the edits can call Servir() without a null
// test.
IServicesEditionsCarriere& TContexteEditionsCarriere::Servir() {
  static IServicesEditionsCarriere aucun;
  return Services != nullptr ? *Services : aucun;
}
TEtatSaisieCarriere& TContexteEditionsCarriere::EtatSaisie() { return Etat != nullptr ? *Etat : EtatSaisieCarriere(); }
// The context's own translation function takes precedence when it is set.
std::string TContexteEditionsCarriere::Traduire(std::string_view cle) const {
  return Traduction ? Traduction(cle) : TraduireOuCle(cle);
}

// ---- The selection-wide edits

bool ModifierCodeGradeSelection(TContexteEditionsCarriere& k, std::uint32_t courant) {
  return ecChoixValide(k, ecGrade, courant);
}
bool ModifierModaliteAffectationSelection(TContexteEditionsCarriere& k, std::uint8_t actualiser, std::uint32_t courant) {
  bool envoye = false;
  const bool ok = ecChoisir(k, ecAffectation, actualiser, courant, envoye);
  // Stricter than the other choices: a declined confirmation gives false, and true means that an
  // order was sent and succeeded.
  return envoye && ok;
}
bool ModifierModaliteServiceSelection(TContexteEditionsCarriere& k, std::uint32_t courant) {
  return ecChoixValide(k, ecService, courant);
}
bool ModifierFonctionSelection(TContexteEditionsCarriere& k, std::uint32_t courant) {
  return ecChoixValide(k, ecFonction, courant);
}
bool ModifierNatureSupportSelection(TContexteEditionsCarriere& k, std::uint32_t courant) {
  return ecChoixValide(k, ecNature, courant);
}

bool ModifierDateGradeSelection(TContexteEditionsCarriere& k, std::uint8_t actualiser, std::uint32_t courant) {
  bool confirme = false;
  // The answer is the order's success, so confirme is not needed.
  return ecSaisirDate(k, ecDateGrade, actualiser, courant, confirme);
}
bool ModifierDateEchelonSelection(TContexteEditionsCarriere& k, std::uint8_t actualiser, std::uint32_t courant) {
  bool confirme = false;
  return ecSaisirDate(k, ecDateEchelon, actualiser, courant, confirme);
}
bool ModifierDateAffectationSelection(TContexteEditionsCarriere& k, std::uint8_t actualiser, std::uint32_t courant) {
  bool confirme = false;
  return ecSaisirDate(k, ecDateAffectation, actualiser, courant, confirme);
}
bool ModifierDateInspectionSelection(TContexteEditionsCarriere& k, std::uint8_t actualiser, std::uint32_t courant) {
  bool confirme = false;
  (void)ecSaisirDate(k, ecDateInspection, actualiser, courant, confirme);
  // Unlike the other dates, this one answers whether the change was confirmed: a confirmed date
  // whose order is refused still gives true.
  return confirme;
}

void ModifierEchelonSelection(TContexteEditionsCarriere& k, std::uint32_t courant) {
  if (ecLectureSeule(k)) return;
  IServicesEditionsCarriere& s = k.Servir();
  const std::vector<std::uint32_t> professeurs = s.ProfesseursSelectionnes();
  std::int32_t valeur = static_cast<std::int32_t>(ecInfos(k.Base, ecCourant(professeurs, courant)).EchelonGrade);
  if (s.SaisirEchelon(valeur) != 1) return;
  // Refuses 0 and anything above the maximum with a message. A negative entry passes this test and
  // is handled just below.
  if (valeur == 0 || valeur > EchelonMaximum) {
    s.Information(k.Traduire("WinAffVSProfesseurEchelonHorsLimite"));
    return;
  }
  // A negative entry clears the echelon: -1 is sent as 0, which TexteColonneCarriere shows as an
  // empty cell.
  if (valeur < 0) valeur = 0;
  if (!ecConfirmer(k, professeurs.size(), "WinAffVSProfesseurConfirmerModifEchelonGrade")) return;
  (void)ecEnvoyerValeur(k, professeurs, "TOrdreModifierEchelonGradeTableauInfosProfesseur",
                        static_cast<std::uint32_t>(valeur));
  s.Actualiser(1);
}

bool ModifierSupportSelection(TContexteEditionsCarriere& k) {
  if (ecLectureSeule(k)) return false;
  IServicesEditionsCarriere& s = k.Servir();
  TChoixListe choix;
  choix.Legende = k.Traduire("FicRessourcesSupportTitre");
  choix.Annuler = k.Traduire("WinAffVSProfesseurAnnuler");
  choix.NombreLignes = 3;
  // The row number itself is what is stored in Support (0, 1 or 2), so reordering these texts
  // would change the meaning of the records already stored.
  const std::string lignes[] = {k.Traduire("FicRessourcesPrincipal"), k.Traduire("FicRessourcesSecondaire"),
                                k.Traduire("FicRessourcesGEle")};
  choix.Colonnes.push_back({140, 1, 0, [&lignes](std::int32_t rang) {
                              return rang >= 0 && rang < 3 ? lignes[rang] : std::string();
                            }});
  choix.AvecModification = false;
  const std::int32_t rang = RangDeLigneChoisie(s.ChoisirDansListe(choix));
  if (rang < 0 || rang > 2) return false;
  const std::vector<std::uint32_t> professeurs = s.ProfesseursSelectionnes();
  if (!ecConfirmer(k, professeurs.size(), "WinAffVSProfesseurConfirmerModifSupport")) return false;
  (void)ecEnvoyerValeur(k, professeurs, "TOrdreModifierSupportTableauInfosProfesseur", static_cast<std::uint32_t>(rang));
  s.Actualiser(1);
  // Means that the change was confirmed; the order's own result is not passed on.
  return true;
}

bool AffecterLoginSelection(TContexteEditionsCarriere& k, std::uint8_t mode) {
  if (ecLectureSeule(k)) return false;
  IServicesEditionsCarriere& s = k.Servir();
  // Asked whatever the size of the selection, even for one teacher, unlike the edits that go
  // through ecConfirmer. Declining answers true.
  if (!s.Question(k.Traduire(ecCleLogin), true)) return true;
  const bool ok =
      ecEnvoyerValeur(k, s.ProfesseursSelectionnes(), "TOrdreModifierLoginSelonModeTableauInfosProfesseur", mode);
  s.Actualiser(1);
  return ok;
}

bool AffecterMotDePasseAleatoireSelection(TContexteEditionsCarriere& k) {
  if (ecLectureSeule(k)) return false;
  IServicesEditionsCarriere& s = k.Servir();
  if (!s.Question(k.Traduire(ecCleMotDePasse), true)) return true;
  std::vector<std::pair<std::uint32_t, std::string>> tires;
  const bool ok = ecEnvoyer(k, s.ProfesseursSelectionnes(), [&](TArrayOfNumero* tableau) {
    TResultatParCode* r = nullptr;
    tires = ModifierAleatoirementMotDePasseInternetTableauInfosProfesseur(k.Base, tableau, &r);
    // Success needs both no result object and one password for each record of the array. With 3
    // records and 2 passwords the answer is false and the whole transaction is rolled back.
    const bool reussi = r == nullptr && static_cast<std::int32_t>(tires.size()) == tableau->NombreElements();
    Liberer(r);
    return reussi;
  });
  // Shown once, only when every password was stored; the records' numbers given as teachers.
  if (ok) {
    // n refers into tires itself: each record number is replaced in place by its teacher's number,
    // or by 0 when the record cannot be read, before the list is shown.
    for (auto& [n, mot] : tires) {
      TIP a;
      n = TInfosProfesseur::LireArticle(k.Base, n, a) ? a.Professeur : 0;
    }
    s.MontrerMotsDePasse(tires);
  }
  // Comes after the passwords have been shown, and also when nothing was stored.
  s.Actualiser(1);
  return ok;
}

bool EnvoyerValeurTableauInfosProfesseurs(TNetBase* base, const std::vector<std::uint32_t>& professeurs,
                                          const char* ordre, std::uint32_t valeur) {
  // Only the base is filled in, which is all ecEnvoyerValeur uses: no question is asked and no
  // view is refreshed, so both are left to the caller.
  TContexteEditionsCarriere k;
  k.Base = base;
  return ecEnvoyerValeur(k, professeurs, ordre, valeur);
}

// ---- The career columns' cells

std::string TexteColonneCarriere(TNetBase* base, std::uint32_t professeur, std::int32_t colonne) {
  // Must be tested first: this date lies in the teacher's record, so it exists even without an
  // information record, and its row has a null Champ that the date line below could not follow.
  if (colonne == ColonneCarriereDateEchelon) return ecTexteDate(ecDateEchelonProfesseur(base, professeur));
  // Without this test a teacher with no record would show the texts of a default record, the
  // support's for instance.
  if (TInfosProfesseur::ChercherParProfesseur(base, professeur) == 0) return {};
  const TIP a = ecInfos(base, professeur);
  if (const TChoixCarriere* c = ecChoixDeColonne(colonne)) return ecLibelle(base, c, a.*c->Champ);
  if (const TDateCarriere* d = ecDateDeColonne(colonne)) return ecTexteDate(a.*d->Champ);
  if (colonne == ColonneCarriereEchelon) return a.EchelonGrade == 0 ? std::string() : std::to_string(a.EchelonGrade);
  if (colonne == ColonneCarriereSupport) return TInfosProfesseur::TexteSupport(a.Support);
  return {};
}

std::int32_t NombreColonneCarriere(TNetBase* base, std::uint32_t professeur, std::int32_t colonne) {
  // First for the same reason as in TexteColonneCarriere: the row of this date has no Champ to
  // follow.
  if (colonne == ColonneCarriereDateEchelon) return ecJour(ecDateEchelonProfesseur(base, professeur));
  const TIP a = ecInfos(base, professeur);
  // The sort value is the article's number, not the rank of its label, so sorting on it does not
  // follow the alphabet.
  if (const TChoixCarriere* c = ecChoixDeColonne(colonne)) return static_cast<std::int32_t>(a.*c->Champ);
  if (const TDateCarriere* d = ecDateDeColonne(colonne)) return ecJour(a.*d->Champ);
  if (colonne == ColonneCarriereEchelon) return static_cast<std::int32_t>(a.EchelonGrade);
  if (colonne == ColonneCarriereSupport) return a.Support;
  return 0;
}

TIssueCelluleCarriere EditerCelluleCarriere(TContexteEditionsCarriere& k, std::int32_t colonne,
                                            std::uint32_t professeur, bool ligneCreation) {
  TIssueCelluleCarriere issue;
  // The echelon is left out because it is typed in the cell itself, through TexteInitialEchelon
  // and ValiderEchelonCellule.
  if (ligneCreation || professeur == 0 || !EstColonneCarriere(colonne) || colonne == ColonneCarriereEchelon)
    return issue;
  const bool trie = k.Servir().CritereTri() == colonne;
  if (colonne == ColonneCarriereSupport) {
    // The support never asks to continue, and a new sort is wanted only when the change was
    // confirmed.
    issue.Retrier = ModifierSupportSelection(k) && trie;
  } else {
    // Read before the edit, which may fill the cell; afterwards there would be no telling whether
    // it had been empty.
    const bool vide = NombreColonneCarriere(k.Base, professeur, colonne) == 0;
    bool fait = false;
    // The clicked teacher is passed only as the one whose present value is read; the order itself
    // goes to the whole selection.
    switch (colonne) {
      case ColonneCarriereGrade: fait = ModifierCodeGradeSelection(k, professeur); break;
      case ColonneCarriereDateGrade: fait = ModifierDateGradeSelection(k, 1, professeur); break;
      case ColonneCarriereDateEchelon: fait = ModifierDateEchelonSelection(k, 1, professeur); break;
      case ColonneCarriereModaliteAffectation: fait = ModifierModaliteAffectationSelection(k, 1, professeur); break;
      case ColonneCarriereDateAffectation: fait = ModifierDateAffectationSelection(k, 1, professeur); break;
      case ColonneCarriereModaliteService: fait = ModifierModaliteServiceSelection(k, professeur); break;
      case ColonneCarriereDateInspection: fait = ModifierDateInspectionSelection(k, 1, professeur); break;
      case ColonneCarriereFonction: fait = ModifierFonctionSelection(k, professeur); break;
      case ColonneCarriereNatureSupport: fait = ModifierNatureSupportSelection(k, professeur); break;
      default: break;
    }
    // Continues only from a cell that was empty and whose edit answered true. For the choices that
    // answer includes a declined confirmation, except for the assignment mode.
    issue.Continuer = vide && fait;
    // Depends on the sort column alone, so a cancelled edit also asks for a new sort.
    issue.Retrier = trie;
  }
  if (issue.Retrier) k.Servir().MarquerTriEnAttente();
  return issue;
}

std::string TexteInitialEchelon(TNetBase* base, std::uint32_t professeur) {
  const std::uint32_t e = ecInfos(base, professeur).EchelonGrade;
  // Proposes 1 when there is no echelon, because a typed 0 would be refused by
  // ValiderEchelonCellule.
  return e == 0 ? std::string("1") : std::to_string(e);
}

TIssueCelluleCarriere ValiderEchelonCellule(TContexteEditionsCarriere& k, std::uint32_t professeur,
                                           const std::string& texte, bool fermeDeDehors) {
  TIssueCelluleCarriere issue;
  if (ecLectureSeule(k)) return issue;
  const std::uint32_t avant = ecInfos(k.Base, professeur).EchelonGrade;
  std::int32_t valeur = 0;
  // An empty text keeps 0, which clears the echelon. An unreadable one becomes -1, so that the
  // range test below refuses it, whatever ecEntier had left in valeur.
  if (!texte.empty() && !ecEntier(texte, valeur)) valeur = -1;
  // The last condition separates a typed "0", which is refused, from an empty text, which has the
  // same value and is accepted.
  if (valeur < 0 || valeur > EchelonMaximum || (!texte.empty() && valeur == 0)) {
    k.Servir().Information(k.Traduire("WinAffVSProfesseurEchelonHorsLimite"));
    return issue;
  }
  // Decided from the value before the change and before the sending, so a refused order does not
  // alter it.
  issue.Continuer = avant == 0 && !fermeDeDehors;
  (void)EssayerDansTransaction(k.Base, [&] {
    const std::uint32_t n = TInfosProfesseur::NumeroPourProfesseur(k.Base, professeur);
    TNetGenre* t = TInfosProfesseur::Table(k.Base);
    // Must be built before AllerA moves the table: it keeps the current position, which is put
    // back when the block ends, on failure as well.
    const TPositionGardee garde(t);
    // This order is given no record number and works on the table's current record, so a failed
    // move must stop here or another teacher's record would be changed.
    if (n == 0 || t == nullptr || !t->AllerA(n)) return false;
    TResultatParCode* r = nullptr;
    const bool ok = ModifierChampInfosProfesseur(k.Base, "TOrdreModifierEchelonGradeInfosProfesseur",
                                                 static_cast<std::uint32_t>(valeur), &r);
    Liberer(r);
    return ok;
  });
  // Set whatever became of the order. The pending sort is marked before the refresh, so the view
  // already knows of it when it is redrawn.
  issue.Retrier = k.Servir().CritereTri() == ColonneCarriereEchelon;
  if (issue.Retrier) k.Servir().MarquerTriEnAttente();
  k.Servir().Actualiser(1);
  return issue;
}

}  // namespace brevanor
