/*
 * Turns one guardian's record, or a selection of guardians, into plain display values, and writes
 * edits back. In the single view, Charger fills the record behind Infos, Afficher copies it into
 * texts and toggle states, and a toggle saves the record and then loads it again. In the multiple
 * view, Actualiser derives the SMS box and both choice lists from the selection, and an applied
 * edit ends by calling it again, so the view follows the base rather than the request. Charger or
 * Actualiser must come before an edit, which works on the numbers they stored.
 */
#include "ui/sheets/students/models/VisualisationResponsable.h"

#include <algorithm>

#include "containers/ArraysValeurs.h"
#include "core/objects/Traduction.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/sheets/students/models/ReferencesResponsable.h"
#include "ui/sheets/students/models/ServicesFichesResponsables.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_vrSMSAutorise{"FicheZOK_VisualisationIdentiteResponsable_RS_SMSAutorise",
                                              "Envoi de SMS autorisé"};
constexpr TChaineDeRessource RS_vrSMSInterdit{"FicheZOK_VisualisationIdentiteResponsable_RS_SMSInterdit",
                                              "Envoi de SMS interdit"};
constexpr TChaineDeRessource RS_vrSMSImpossible{
    "FicheZOK_VisualisationIdentiteResponsable_RS_SMSImpossible",
    "Envoi de SMS impossible, aucun numéro de téléphone portable saisi"};
constexpr TChaineDeRessource RS_vrCourrierAutorise{"FicheZOK_VisualisationIdentiteResponsable_RS_CourrierAutorise",
                                                   "Envoi des courriers liés aux rencontres autorisé"};
constexpr TChaineDeRessource RS_vrCourrierInterdit{"FicheZOK_VisualisationIdentiteResponsable_RS_CourrierInterdit",
                                                   "Envoi des courriers liés aux rencontres interdit"};
constexpr TChaineDeRessource RS_vrCourrierImpossible{
    "FicheZOK_VisualisationIdentiteResponsable_RS_CourrierImpossible",
    "Envoi des courriers liés aux rencontres impossible, aucune adresse postale saisie"};
constexpr TChaineDeRessource RS_vrEnfants{"FicheZOK_VisualisationIdentiteResponsable_RS_Enfants", "enfants à charge"};
constexpr TChaineDeRessource RS_vrEnfants2{"FicheZOK_VisualisationIdentiteResponsable_RS_Enfants2",
                                           "enfants scolarisés dans le second degré"};
constexpr TChaineDeRessource RS_vrEnvoyerSMS{"FicheZOK_VisualisationIdentiteResponsable_RS_EnvoyerSMS",
                                             "Envoyer un SMS"};
constexpr TChaineDeRessource RS_vrEnvoyerCourrier{"FicheZOK_VisualisationIdentiteResponsable_RS_EnvoyerCourrier",
                                                  "Envoyer un courrier"};
constexpr TChaineDeRessource RS_vrTelQuel{"FicheZOK_VisualisationIdentiteMultiResponsables_RS_TelQuel", "Tel quel"};

// actif wins over valeur: a stored acceptance shows as released when the contact detail is
// missing, so actif false with valeur true gives Enfonce false and the impossible hint. The hint
// is chosen from Enfonce and must follow it. Visible is left alone, which Afficher relies on for
// the meetings toggle.
void vrBascule(TBasculeResponsable& b, bool actif, bool valeur, const TChaineDeRessource& oui,
               const TChaineDeRessource& non, const TChaineDeRessource& impossible) {
  b.Actif = actif;
  b.Enfonce = actif && valeur;
  b.Hint = TexteRessource(!actif ? impossible : b.Enfonce ? oui : non);
}

// A postal code or a town number is enough here, so the meetings toggle can be enabled with four
// empty lines, whereas EcrireCourrier asks for one of the lines themselves. A town number of 0
// counts as no town.
bool vrAvecAdresse(const TInfosAffResp& i) {
  return !i.GetAdresse1().empty() || !i.GetAdresse2().empty() || !i.GetAdresse3().empty() ||
         !i.GetAdresse4().empty() || !i.GetCodePostal().empty() || i.GetNumeroVille() != 0;
}

// Zero and negative counts give an empty string, which Afficher also takes as the sign that the
// children panel has nothing to show. With the default text, 2 gives "2 enfants à charge".
std::string vrEnfants(std::int32_t n, const TChaineDeRessource& texte) {
  return n > 0 ? std::to_string(n) + " " + TexteRessource(texte) : std::string();
}

}  // namespace

TBasculeResponsable BasculeSMSVisualisation(bool avecPortable, bool accepte) {
  TBasculeResponsable b;
  vrBascule(b, avecPortable, accepte, RS_vrSMSAutorise, RS_vrSMSInterdit, RS_vrSMSImpossible);
  return b;
}

TEditionResponsable EditionVisualisation(bool consultation, bool reessai) {
  IServicesFichesResponsables& s = ServicesFichesResponsables();
  TEditionResponsable e;
  e.Edition = !consultation;
  // Read once, because the two values serve both the retry decision and the offers below. One
  // action present is enough to stop the retry: with courrier true and sms false, Reessayer is
  // false and the SMS offer stays off.
  const bool sms = s.ActionPublipostageSMS(), courrier = s.ActionPublipostageCourrier();
  // Once only: the composition may not be complete when the frame is first shown.
  e.Reessayer = !sms && !courrier && !reessai;
  const bool vieScolaire = s.ModeVieScolaire();
  // An offer needs three things together: school-life mode, the feature and the composition's
  // action. Its hint is filled only when the offer holds and otherwise stays empty.
  e.SMS = vieScolaire && s.GestionSMS() && sms;
  if (e.SMS) e.HintSMS = TexteRessource(RS_vrEnvoyerSMS);
  e.Enveloppe = vieScolaire && s.GestionCourrier() && courrier;
  if (e.Enveloppe) e.HintEnveloppe = TexteRessource(RS_vrEnvoyerCourrier);
  return e;
}

TModeleVisualisationResponsable::TModeleVisualisationResponsable(TNetBase* base, TInfosAffResp* infos,
                                                                 std::uint32_t rang)
    : Rang(rang), Base(base) {
  // Infos is what the methods use in both cases; Propre is set only for a record made here, so a
  // caller's record is not freed with the model and must outlive it.
  if (infos == nullptr) {
    Propre = std::make_unique<TInfosAffResp>(base);
    infos = Propre.get();
  }
  Infos = infos;
}

TModeleVisualisationResponsable::~TModeleVisualisationResponsable() = default;

// Both numbers are kept so that Recharger can repeat the same load after an edit. An eleve of 0
// loads the guardian without a student, and Rang is then not used.
void TModeleVisualisationResponsable::Charger(std::uint32_t responsable, std::uint32_t eleve) {
  Responsable = responsable;
  Eleve = eleve;
  if (eleve != 0) Infos->InitialiserPourEleve(responsable, eleve, Rang);
  else Infos->Initialiser(responsable);
}

TAffichageResponsable TModeleVisualisationResponsable::Afficher() const {
  TAffichageResponsable a;
  const TInfosAffResp& i = *Infos;
  // Filled before the early return, so that a guardian not yet in the base still gets hints
  // matching its toggles, which are disabled and released by default.
  a.Rencontre.Visible = i.LieAEleve;
  a.SMS.Hint = TexteRessource(RS_vrSMSImpossible);
  a.Rencontre.Hint = TexteRessource(RS_vrCourrierImpossible);
  a.Vide = i.EstNouveau();
  if (a.Vide) return a;
  a.Nom = i.CiviliteNomPrenoms();
  if (i.LieAEleve && i.GetLienParente() != 0) a.Nom += " (" + i.LibelleLienParente() + ")";
  // The SMS toggle is replaced whole, while the meetings toggle is changed in place so that the
  // Visible value taken from LieAEleve survives.
  a.SMS = BasculeSMSVisualisation(!i.GetTelephonePortable().empty(), i.GetAvecSMS());
  vrBascule(a.Rencontre, vrAvecAdresse(i), i.GetConvoque(), RS_vrCourrierAutorise, RS_vrCourrierInterdit,
            RS_vrCourrierImpossible);
  a.Adresse = {i.GetAdresse1(), i.GetAdresse2(), i.GetAdresse3(), i.GetAdresse4()};
  a.CodePostal = i.GetCodePostal();
  a.Ville = i.NomVille();
  // For the country, the profession and the situation, a number of 0 gives an empty text without
  // asking for a name. The panel flags are worked out from these texts and have to stay after
  // them.
  a.Pays = i.GetNumeroPays() != 0 ? i.NomPays() : std::string();
  a.Telephone = i.GetTelephone();
  a.Portable = i.GetTelephonePortable();
  a.Bureau = i.GetAutreTelephone();
  a.AccepteSMS = i.GetAvecSMS();
  a.Email = i.GetEmail();
  a.Profession = i.GetNumeroProfession() != 0 ? i.NomProfession() : std::string();
  a.Situation = i.GetNumeroSituation() != 0 ? i.NomSituation() : std::string();
  a.EnfantsACharge = vrEnfants(i.GetNbEnfantsACharge(), RS_vrEnfants);
  a.Enfants2ndDegre = vrEnfants(i.GetNbEnfantsACharge2ndDeg(), RS_vrEnfants2);
  a.PanneauProfession = !a.Profession.empty() || !a.Situation.empty();
  a.PanneauEnfants = !a.EnfantsACharge.empty() || !a.Enfants2ndDegre.empty();
  return a;
}

TEditionResponsable TModeleVisualisationResponsable::Edition(bool consultation, bool reessai) const {
  return EditionVisualisation(consultation, reessai);
}

bool TModeleVisualisationResponsable::Basculer(bool sms, bool consultation) {
  if (consultation || Infos->EstNouveau()) return false;
  if (sms) Infos->SetAvecSMS(!Infos->GetAvecSMS());
  else Infos->SetConvoque(!Infos->GetConvoque());
  // The reload runs whether or not the save succeeded: after a refusal it puts the stored flag
  // back over the inverted one in the copy. The caller still gets the result of the save.
  const bool fait = Infos->Valider();
  Recharger();
  return fait;
}

bool TModeleVisualisationResponsable::BasculerSMS(bool consultation) { return Basculer(true, consultation); }
bool TModeleVisualisationResponsable::BasculerRencontre(bool consultation) { return Basculer(false, consultation); }

void TModeleVisualisationResponsable::EnvoyerSMS() const {
  if (!Infos->GetTelephonePortable().empty()) ServicesFichesResponsables().CliquerBoutonPrincipal("BtnSMS");
}

void TModeleVisualisationResponsable::EcrireCourrier() const {
  const TInfosAffResp& i = *Infos;
  if (!i.GetAdresse1().empty() || !i.GetAdresse2().empty() || !i.GetAdresse3().empty() || !i.GetAdresse4().empty())
    ServicesFichesResponsables().CliquerBoutonPrincipal("BtnCourrier");
}

// ---------------------------------------------------------------------------

namespace {

// Item 0 is "Tel quel" and is selected when the guardians differ. Otherwise commun is looked up
// among the articles.
TChoixMultiResponsables vrChoix(const TDescriptionReferenceResponsable& genre, TNetBase* base, bool differents,
                                std::uint32_t commun) {
  TChoixMultiResponsables c;
  c.Items.emplace_back(TexteRessource(RS_vrTelQuel), 0);
  for (auto& item : ItemsReferenceResponsable(genre, base)) c.Items.push_back(std::move(item));
  if (differents) return c;
  c.Index = 1;
  // Items 0 and 1 both carry the number 0, so the search starts at 2 and the none item is the
  // fallback. With numbers 0, 0, 12, 15 and commun 15, Index becomes 3; with commun 0 or an
  // unlisted number it stays 1.
  for (std::size_t k = 2; k < c.Items.size(); ++k)
    if (c.Items[k].second == commun) c.Index = static_cast<int>(k);
  return c;
}

}  // namespace

void TMessagesCarteResponsable::Avertir(const std::string& texte) {
  (void)AfficherMessageDonnees(Base != nullptr ? Base->Contexte() : nullptr, texte);
}

// With another guardian concerned, 3 is sent in place of the role so that both are served;
// otherwise the role itself is narrowed to a byte.
void TMessagesCarteResponsable::RencontresNouveauResponsable(TNetBase* base, std::uint32_t eleve, std::uint32_t role,
                                                             bool avecAutre) {
  (void)ServicesFichesResponsables().MettreAJourRencontresEleve(base, eleve,
                                                                static_cast<std::uint8_t>(avecAutre ? 3 : role), false);
}

void TMessagesCarteResponsable::RencontresSepareesModifiees(TNetBase* base, std::uint32_t eleve, bool separees) {
  (void)ServicesFichesResponsables().SeparerResponsablesEleve(base, eleve, separees);
}

// Messages is declared before Handle, so it exists when Handle receives its address and is
// destroyed after it. The initialisers use the parameter because the member Base is set last.
TModeleMultiResponsables::TModeleMultiResponsables(TNetBase* base) : Messages(base), Handle(base, &Messages), Base(base) {}

// Preparer has to run before the box state and the two "different" flags are read. The first
// guardian stands for the whole selection: its profession and situation matter only when the flags
// say that the values agree. An empty selection or a failed read gives 0.
void TModeleMultiResponsables::Actualiser(const std::vector<std::uint32_t>& selection) {
  Selection = selection;
  Handle.Preparer(selection);
  CaseSMS = Handle.EtatCaseACocher();
  TypeResponsable premier;
  const bool lu = !selection.empty() && TAccesResponsables::LireArticle(Base, selection.front(), premier);
  Professions = vrChoix(ReferenceProfession, Base, Handle.ProfessionsDifferentes, lu ? premier.Profession : 0);
  Situations = vrChoix(ReferenceSituation, Base, Handle.SituationsDifferentes, lu ? premier.Situation : 0);
}

bool TModeleMultiResponsables::AppliquerSMS(std::int32_t etat) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(Base);
  // The inner block ends the transaction's life before Actualiser reads the guardians again. On a
  // base of another type the guard is built on a null transaction.
  bool complet = true;
  {
    // The yes and no groups are one change: a group refused takes the other back.
    TTransactionGardee transaction(zok != nullptr ? zok->DebuterTransaction(false) : nullptr);
    Handle.Appliquer(etat);
    // Gives the flag a guardian should have afterwards: unchanged for state 2, off for 0, and on
    // for 1 unless it has no mobile. With state 1 on guardians 5 and 8, where 8 is in
    // SansPortable, 5 must read back on and 8 off.
    const auto attendu = [&](std::uint32_t n, bool avant) {
      if (etat == 2) return avant;
      if (etat == 0) return false;
      return std::find(Handle.SansPortable.begin(), Handle.SansPortable.end(), n) == Handle.SansPortable.end();
    };
    // One mismatch is enough to cancel the whole change. A guardian whose article cannot be read
    // is passed over and does not count as a mismatch.
    const auto verifier = [&](const std::vector<std::uint32_t>& groupe, bool avant) {
      for (const std::uint32_t n : groupe) {
        TypeResponsable a;
        if (TAccesResponsables::LireArticle(Base, n, a) && (a.AvecSMS != 0) != attendu(n, avant)) complet = false;
      }
    };
    verifier(Handle.AvecSMS, true);
    verifier(Handle.SansSMS, false);
    if (!complet) transaction.Annuler();
    else if (TErreur* erreur = transaction.Valider()) {
      Liberer(erreur);
      complet = false;
    }
  }
  Actualiser(Selection);
  return complet;
}

// Index 0, an index out of range or an empty selection sends nothing. Index 1, the none item, does
// send an order, with the number 0. That number is taken from the list before Actualiser rebuilds
// it, and the rebuild happens even when the order failed.
bool TModeleMultiResponsables::Choisir(bool profession, int index) {
  const TChoixMultiResponsables& c = profession ? Professions : Situations;
  if (index <= 0 || index >= static_cast<int>(c.Items.size()) || Selection.empty()) return false;
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (const std::uint32_t n : Selection) tableau->Ajouter(n);
  TResultatParCode* r = nullptr;
  const bool fait = ModifierChampTableauResponsables(
      Base, profession ? "TOrdreModifierProfessionTableauResponsables" : "TOrdreModifierSituationTableauResponsables",
      tableau.get(), c.Items[static_cast<std::size_t>(index)].second, &r);
  Liberer(r);
  Actualiser(Selection);
  return fait;
}

bool TModeleMultiResponsables::ChoisirProfession(int index) { return Choisir(true, index); }
bool TModeleMultiResponsables::ChoisirSituation(int index) { return Choisir(false, index); }

// The lists are rebuilt first so that an article just created in the editor can be found. The
// search starts at 1, so 0 means the none item and not "Tel quel"; a number not listed returns
// false and sends no order.
bool TModeleMultiResponsables::AppliquerProfession(std::uint32_t numero) {
  Actualiser(Selection);
  for (std::size_t k = 1; k < Professions.Items.size(); ++k)
    if (Professions.Items[k].second == numero) return Choisir(true, static_cast<int>(k));
  return false;
}

bool TModeleMultiResponsables::AppliquerSituation(std::uint32_t numero) {
  Actualiser(Selection);
  for (std::size_t k = 1; k < Situations.Items.size(); ++k)
    if (Situations.Items[k].second == numero) return Choisir(false, static_cast<int>(k));
  return false;
}

}  // namespace brevanor
