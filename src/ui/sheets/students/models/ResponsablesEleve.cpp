/*
 * Holds the logic of the guardians window for one student or for several. Actualiser is the entry
 * point: it fills the two columns and the meetings panel, from the student's own records or from
 * the groups that THandleMultiSelection sorts the selection into. Changes are built as deferred
 * sends, run by EnvoyerEnTransaction, and followed by another Actualiser so that the window shows
 * what the base holds. The window's texts are resources with a French default.
 */
#include "ui/sheets/students/models/ResponsablesEleve.h"

#include <algorithm>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/Responsables.h"
#include "netbase/NetDonnee.h"
#include "ui/sheets/models/CadreEnDialogue.h"
#include "ui/sheets/models/FichesIdentite.h"
#include "ui/sheets/students/models/ServicesFichesResponsables.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_reRefus{"FicAffInfosEleveResp_RS_Refus",
                                        "La modification n'a pas pu être enregistrée."};
constexpr TChaineDeRessource RS_rePremier{"FicAffInfosEleveResp_RS_PremierResponsable", "Premier Responsable"};
constexpr TChaineDeRessource RS_reDeuxieme{"FicAffInfosEleveResp_RS_DeuxiemeResponsable", "Deuxième Responsable"};
constexpr TChaineDeRessource RS_rePremierN{"FicAffInfosEleveResp_RS_PremierResponsableN",
                                           "Premier Responsable (%d élèves concernés):"};
constexpr TChaineDeRessource RS_reDeuxiemeN{"FicAffInfosEleveResp_RS_DeuxiemeResponsableN",
                                            "Deuxième Responsable (%d élèves concernés):"};
constexpr TChaineDeRessource RS_reRencontres{"FicAffInfosEleveResp_RS_Rencontres", "Rencontres parents/professeurs:"};
constexpr TChaineDeRessource RS_reRencontresN{"FicAffInfosEleveResp_RS_RencontresN",
                                              "Rencontres parents/professeurs (%d élèves concernés):"};
constexpr TChaineDeRessource RS_reSeparees{"FicAffInfosEleveResp_RS_Separees",
                                           "Ces deux responsables souhaitent avoir des rencontres séparées."};
constexpr TChaineDeRessource RS_reEnsemble{"FicAffInfosEleveResp_RS_Ensemble",
                                           "Ces deux responsables souhaitent être convoqués ensemble."};
constexpr TChaineDeRessource RS_reModifier{"FicAffInfosEleveResp_RS_HintModifier",
                                           "Modifier les coordonnées de ce responsable"};
constexpr TChaineDeRessource RS_reAjouter{"FicAffInfosEleveResp_RS_HintAjouter", "Ajouter un responsable à cet élève"};
constexpr TChaineDeRessource RS_reSupprimer{"FicAffInfosEleveResp_RS_ConfirmerSuppression",
                                            "Confirmez-vous la suppression de ce responsable ?"};
constexpr TChaineDeRessource RS_reSupprimerN{"FicAffInfosEleveResp_RS_ConfirmerSuppressions",
                                             "Confirmez-vous la suppression de ces responsables ?\r\n%d fiches concernées"};
constexpr TChaineDeRessource RS_reEt{"FicAffInfosEleveResp_RS_Et", "et"};
constexpr TChaineDeRessource RS_reCaseSeparees{
    "FicAffInfosEleveResp_RS_CaseSeparees",
    "Ces deux responsables souhaitent être convoqués séparément pour les rencontres concernant "};

// What each group's box changes: the kind of its members and its array order.
struct TOrdreGroupe {
  const TGenreTable* Genre;
  const char* Classe;
};
// Rows are indexed by group number, so their order must follow the groups Analyser fills. The
// first two take guardian numbers, because the SMS flag belongs to the guardian; the other three
// take numbers of student-guardian links.
const TOrdreGroupe reOrdresGroupes[THandleMultiSelection::NombreCases] = {
    {&GenreResponsable, "TOrdreModifierAvecSMSTableauResponsables"},
    {&GenreResponsable, "TOrdreModifierAvecSMSTableauResponsables"},
    {&GenreResponsablesEleve, "TOrdreModifierResponsable1ConvoqueTableauResponsablesEleve"},
    {&GenreResponsablesEleve, "TOrdreModifierResponsable2ConvoqueTableauResponsablesEleve"},
    {&GenreResponsablesEleve, "TOrdreModifierRencontresSepareesTableauResponsablesEleve"},
};

std::vector<std::uint32_t> reSansDoublons(std::vector<std::uint32_t> numeros) {
  // The sort is what brings equal numbers together for std::unique: {9, 7, 9} becomes {7, 9}.
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  return numeros;
}

TEnvoiCadre reTableau(TNetBase* base, const TGenreTable& genre, const char* classe, std::vector<std::uint32_t> numeros,
                      std::uint32_t valeur) {
  // The send runs later, so the numbers are moved into it and it owns them. The kind is held by
  // reference and the class name by pointer: both must outlive the send, which holds for the
  // constants passed in this file.
  return [base, &genre, classe, numeros = std::move(numeros), valeur](TResultatParCode** r) {
    return ExecuterSurTableauGenre(genre, base, classe, numeros, r, 0,
                                   [valeur](TOrdreDBReseauModal* o) { o->SetCardinal(0, valeur); });
  };
}

TEnvoiCadre reLien(TNetBase* base, std::uint32_t lien, const char* classe, std::uint32_t valeur) {
  // Everything is captured by value, so the send does not depend on the caller's variables.
  return [=](TResultatParCode** r) { return ModifierResponsablesEleveNumero(base, lien, classe, valeur, r); };
}

// Grey is allowed only while the members really differ; once they agree, the box has two states.
TCaseResponsablesEleve reCase(std::int32_t etat) { return {etat, etat == 2}; }

}  // namespace

std::string TexteRefusResponsablesEleve() { return TexteRessource(RS_reRefus); }

// ---- The multiple selection --------------------------------------------------------------------

std::array<std::int32_t, THandleMultiSelection::NombreCases> THandleMultiSelection::Analyser(
    const std::vector<std::uint32_t>& eleves) {
  // Emptied first because the loop below appends; a second analysis would otherwise add to the
  // first.
  for (auto& groupe : Groupes)
    for (auto& tableau : groupe) tableau.clear();
  for (const std::uint32_t e : eleves) {
    // The student is recorded before the link is looked up, so this group holds the whole
    // selection, including students without guardians. Detacher works from it.
    Groupes[GroupeEleves][1].push_back(e);
    TypeResponsablesEleve lien;
    const std::uint32_t n = TResponsablesEleve::PourEleve(Base, e, &lien);
    // No link record means no guardian and no convocation, so the student counts in none of the
    // boxes.
    if (n == TResponsablesEleve::NumeroVide()) continue;
    const std::pair<std::uint32_t, std::uint8_t> rangs[] = {{lien.Responsable1, lien.Responsable1Convoque},
                                                            {lien.Responsable2, lien.Responsable2Convoque}};
    for (std::size_t k = 0; k < 2; ++k) {
      const auto [responsable, convoque] = rangs[k];
      TypeResponsable r;
      // An empty rank or a guardian that cannot be read is skipped for this rank alone; the other
      // rank is still examined.
      if (responsable == TAccesResponsables::NumeroVide() || !TAccesResponsables::LireArticle(Base, responsable, r))
        continue;
      // Index 1 holds the members that have the value and index 0 those that do not. A guardian
      // shared by two selected students is added twice, which is why the numbers go through
      // reSansDoublons before an order.
      Groupes[GroupeSMS1 + k][r.AvecSMS != 0 ? 1 : 0].push_back(responsable);
      Groupes[GroupeDestinataire1 + k][convoque != 0 ? 1 : 0].push_back(n);
    }
    // The separate meetings box makes sense only for a pair, so links with a single guardian are
    // left out of the group.
    if (lien.Responsable1 != TAccesResponsables::NumeroVide() && lien.Responsable2 != TAccesResponsables::NumeroVide())
      Groupes[GroupeRencontresSeparees][lien.RencontresSeparees != 0 ? 1 : 0].push_back(n);
  }
  std::array<std::int32_t, NombreCases> etats{};
  for (std::size_t g = 0; g < NombreCases; ++g) etats[g] = Etat(g);
  return etats;
}

std::int32_t THandleMultiSelection::Etat(std::size_t groupe) const {
  // An empty group reads 0, as does one where nobody has the value. Two members with it give 1,
  // and adding one without it gives 2.
  if (groupe >= NombreGroupes || Groupes[groupe][1].empty()) return 0;
  return Groupes[groupe][0].empty() ? 1 : 2;
}

bool THandleMultiSelection::Appliquer(std::size_t groupe, std::int32_t etat) {
  // Grey or an unknown group is not a failure: there is nothing to change, so true is returned
  // without a transaction.
  if (groupe >= NombreCases || (etat != 0 && etat != 1)) return true;
  // Checked gives the value to those without it, unchecked takes it from those with it: the
  // others already hold what they are given.
  const std::vector<std::uint32_t>& changes = Groupes[groupe][etat == 1 ? 0 : 1];
  // Example: with 12 lacking the value and 7 and 9 having it, checking sends 12 with value 1 and
  // unchecking sends 7 and 9 with value 0. If all already agree, nothing is sent.
  if (changes.empty()) return true;
  const TOrdreGroupe& o = reOrdresGroupes[groupe];
  return EnvoyerEnTransaction(Base, {reTableau(Base, *o.Genre, o.Classe, reSansDoublons(changes), etat == 1 ? 1 : 0)},
                              TexteRefusResponsablesEleve());
}

bool THandleMultiSelection::Detacher(std::uint32_t rang) {
  // The rank (1 or 2) travels as the value of the order, so another rank must not go through. An
  // empty selection counts as done.
  if ((rang != 1 && rang != 2) || Groupes[GroupeEleves][1].empty()) return true;
  return EnvoyerEnTransaction(Base,
                              {reTableau(Base, GenreEleve, "TOrdreDetacherEleveDeSonResponsableTableau",
                                         reSansDoublons(Groupes[GroupeEleves][1]), rang)},
                              TexteRefusResponsablesEleve());
}

// ---- The window's model ------------------------------------------------------------------------

TModeleResponsablesEleve::TModeleResponsablesEleve(TNetBase* base) : Multi(base), Base(base) {
  // The two copies are created once and reused: refreshing reloads them instead of replacing them.
  for (auto& i : Infos) i = std::make_unique<TInfosAffResp>(base);
}

TModeleResponsablesEleve::~TModeleResponsablesEleve() = default;

void TModeleResponsablesEleve::Actualiser(const std::vector<std::uint32_t>& eleves, bool consultation) {
  // Supprimer, AppliquerCase and ChangerRencontresSeparees pass Eleves itself here; assigning a
  // vector to itself leaves it unchanged.
  Eleves = eleves;
  Consultation = consultation;
  // Both display methods fill only the fields that concern them and append to AutresEleves, so the
  // columns must start from their defaults. Otherwise names and buttons of the previous selection
  // would remain.
  Colonnes = {};
  CaseRencontres = {};
  if (UnEleve())
    AfficherUnEleve(Eleves.front());
  else
    AfficherPlusieursEleves();
}

void TModeleResponsablesEleve::AfficherUnEleve(std::uint32_t eleve) {
  TInfosAffResp* premier = Infos[0].get();
  TInfosAffResp* second = Infos[1].get();
  // Loads both copies for this student; the columns, and later TexteDialogueRencontres, read them
  // from Infos.
  TInfosAffResp::CreerPourEleve(Base, eleve, premier, second);
  for (std::size_t n = 0; n < 2; ++n) {
    TColonneResponsablesEleve& c = Colonnes[n];
    const TInfosAffResp& i = *Infos[n];
    c.Existe = !i.EstNouveau();
    c.Titre = TexteRessource(n == 0 ? RS_rePremier : RS_reDeuxieme);
    c.Visualisation = c.Existe;
    c.PasDeResponsable = !c.Existe;
    if (c.Existe) {
      // The other students who share this guardian, each once and without the one displayed. They
      // warn that an edit here also shows on their sheets.
      std::vector<std::uint32_t> autres;
      for (const std::uint32_t e : TResponsablesEleve::ElevesDeResponsable(Base, i.Numero))
        if (e != eleve && std::find(autres.begin(), autres.end(), e) == autres.end()) autres.push_back(e);
      for (std::size_t k = 0; k < std::min<std::size_t>(2, autres.size()); ++k)
        c.AutresEleves.push_back(" " + eleve::GetNomPrenom(Base, autres[k]));
      // Two names at most are shown: four other students give two names and this ellipsis, while
      // two give just their names.
      if (autres.size() >= 3) c.AutresEleves.emplace_back(" ...");
      c.Repercussion = !autres.empty();
    }
  }
  // A second pass is needed because Dupliquer looks at the opposite column, whose Existe must
  // already be known.
  for (std::size_t n = 0; n < 2; ++n) {
    TColonneResponsablesEleve& c = Colonnes[n];
    if (Consultation) continue;
    c.Saisir = true;
    c.Effacer = c.Existe;
    // Offered on the empty side when the other side has a guardian to copy from. With only a first
    // guardian, the second column gets it.
    c.Dupliquer = !c.Existe && Colonnes[1 - n].Existe;
    c.HintSaisir = TexteRessource(c.Existe ? RS_reModifier : RS_reAjouter);
  }
  PanneauRencontres = Colonnes[0].Existe && Colonnes[1].Existe;
  TitreRencontres = TexteRessource(RS_reRencontres);
  // The sentence comes from the link read again in the base, not from the loaded copies.
  TexteRencontres = TexteRessource(RencontresSeparees() ? RS_reSeparees : RS_reEnsemble);
  CaseRencontresVisible = false;
}

void TModeleResponsablesEleve::AfficherPlusieursEleves() {
  // The analysis comes before the counts below, so that they are taken on the present selection
  // and not on the previous one.
  const auto etats = Multi.Analyser(Eleves);
  const std::size_t nombres[] = {Multi.NombreAvecPremier(), Multi.NombreAvecSecond()};
  const TChaineDeRessource* titres[] = {&RS_rePremierN, &RS_reDeuxiemeN};
  for (std::size_t n = 0; n < 2; ++n) {
    TColonneResponsablesEleve& c = Colonnes[n];
    c.Titre = Formater(TexteRessource(*titres[n]), {static_cast<std::int64_t>(nombres[n])});
    c.PasDeResponsable = nombres[n] == 0;
    c.Multi = nombres[n] > 0;
    c.SMS = reCase(etats[GroupeSMS1 + n]);
    c.Destinataire = reCase(etats[GroupeDestinataire1 + n]);
    // Erasing is the one title button in this mode; entering and duplicating need a single student
    // and stay at their defaults.
    c.Effacer = !Consultation && nombres[n] > 0;
  }
  const std::size_t deux = Multi.NombreAvecLesDeux();
  PanneauRencontres = deux > 0;
  TitreRencontres = Formater(TexteRessource(RS_reRencontresN), {static_cast<std::int64_t>(deux)});
  TexteRencontres.clear();
  CaseRencontresVisible = true;
  CaseRencontres = reCase(etats[GroupeRencontresSeparees]);
}

// Buttons are placed from the right edge, 21 apart, and the title takes what remains on their
// left. Positions not set here keep their defaults. Column must be 0 or 1, as at() throws beyond
// that.
TTitreColonneResponsables TModeleResponsablesEleve::DisposerTitre(std::size_t colonne, int largeur) const {
  constexpr int premier = 21, second = 42;
  TTitreColonneResponsables t;
  t.LargeurTitre = largeur;
  const TColonneResponsablesEleve& c = Colonnes.at(colonne);
  if (!UnEleve()) {
    if (c.Effacer) {
      // With a width of 200 the button is at 179 and the title is 176 wide.
      t.Effacer = largeur - premier;
      t.LargeurTitre = t.Effacer - 3;
    }
    return t;
  }
  if (!c.Saisir) return t;  // consultation: no button
  t.Saisir = largeur - premier;
  if (c.Existe) {
    t.Effacer = largeur - second;
    // With a width of 200 the entry button is at 179 and the erase button at 158, leaving 155 for
    // the title of the first column and 156 for the second.
    t.LargeurTitre = t.Effacer - (colonne == 0 ? 3 : 2);
    return t;
  }
  if (c.Dupliquer) t.Dupliquer = largeur - second;
  // The title stops before the leftmost button present: with a width of 200, 156 when duplicating
  // is offered and 177 when it is not.
  t.LargeurTitre = (c.Dupliquer ? t.Dupliquer : t.Saisir) - 2;
  return t;
}

// An empty text means that nothing can be removed. Supprimer uses the same answer as its guard, so
// the question and the action cannot disagree on the conditions.
std::string TModeleResponsablesEleve::QuestionSuppression(std::size_t colonne) const {
  if (Consultation || colonne > 1) return {};
  if (UnEleve())
    return TEleve::Existe(Base, Eleve()) && Colonnes[colonne].Existe ? TexteRessource(RS_reSupprimer) : std::string();
  const std::size_t n = colonne == 0 ? Multi.NombreAvecPremier() : Multi.NombreAvecSecond();
  return n > 0 ? Formater(TexteRessource(RS_reSupprimerN), {static_cast<std::int64_t>(n)}) : std::string();
}

bool TModeleResponsablesEleve::Supprimer(std::size_t colonne) {
  if (QuestionSuppression(colonne).empty()) return false;
  // Columns count from 0, but the ranks the orders expect count from 1.
  const auto rang = static_cast<std::uint32_t>(colonne + 1);
  bool fait = false;
  if (UnEleve()) {
    const std::uint32_t e = Eleve();
    TNetBase* base = Base;
    fait = EnvoyerEnTransaction(Base,
                                {[base, e, rang](TResultatParCode** r) {
                                  return TEleve::DetacherDeSonResponsableSur(base, e, static_cast<std::int32_t>(rang), r);
                                }},
                                TexteRefusResponsablesEleve());
  } else {
    fait = Multi.Detacher(rang);
  }
  // Refreshed after a refusal too, so the columns and buttons match the records.
  Actualiser(Eleves, Consultation);
  return fait;
}

bool TModeleResponsablesEleve::AppliquerCase(std::size_t tag, std::int32_t etat) {
  // The box's tag is directly the group number, hence the bound on NombreCases. The groups are
  // analysed only for a multiple selection, so a single student is turned away.
  if (Consultation || UnEleve() || tag >= THandleMultiSelection::NombreCases) return false;
  const bool fait = Multi.Appliquer(tag, etat);
  // After a refusal this puts the box back to the state computed from the base, undoing the user's
  // click on screen.
  Actualiser(Eleves, Consultation);
  return fait;
}

std::string TModeleResponsablesEleve::TexteDialogueRencontres() const {
  // Takes the names from the copies loaded by the last single-student refresh, so it should be
  // called while that display is current.
  return Infos[0]->NomPrenoms() + " " + TexteRessource(RS_reEt) + " " + Infos[1]->NomPrenoms();
}

std::string TModeleResponsablesEleve::LibelleCaseRencontres() const {
  // The resource ends with a blank, so the student's name follows directly.
  return TexteRessource(RS_reCaseSeparees) + eleve::GetNomPrenom(Base, Eleve());
}

bool TModeleResponsablesEleve::RencontresSeparees() const {
  TypeResponsablesEleve lien;
  // A student without a link answers false, and the flag is then not looked at.
  return TResponsablesEleve::PourEleve(Base, Eleve(), &lien) != TResponsablesEleve::NumeroVide() &&
         lien.RencontresSeparees != 0;
}

bool TModeleResponsablesEleve::ChangerRencontresSeparees(bool separees, std::size_t& sessions) {
  // Reset before the checks, so each early return reports zero sessions updated.
  sessions = 0;
  if (Consultation || !UnEleve() || !Colonnes[0].Existe || !Colonnes[1].Existe) return false;
  // Asking for the present value succeeds without sending anything, which also leaves the sessions
  // untouched.
  if (separees == RencontresSeparees()) return true;
  const std::uint32_t eleve = Eleve();
  const std::uint32_t lien = TResponsablesEleve::PourEleve(Base, eleve);
  // The sends are listed first and run together: the link's flag, the convocations if needed, then
  // one per session. Separating with two sessions makes 3 + 2 = 5 sends; bringing together makes 1
  // + 2 = 3, as the convocation flags are then left as they are.
  TEnvoisCadre envois{reLien(Base, lien, "TOrdreModifierRencontresSepareesResponsablesEleve", separees ? 1 : 0)};
  if (separees) {
    // Met separately, each guardian receives the meeting letters.
    envois.push_back(reLien(Base, lien, "TOrdreModifierResponsable1ConvoqueResponsablesEleve", 1));
    envois.push_back(reLien(Base, lien, "TOrdreModifierResponsable2ConvoqueResponsablesEleve", 1));
  }
  IServicesFichesResponsables& services = ServicesFichesResponsables();
  const std::vector<std::uint32_t> liste = services.SessionsRencontresEleve(Base, eleve);
  TNetBase* base = Base;
  for (const std::uint32_t s : liste)
    envois.push_back([base, eleve, s, separees, &services](TResultatParCode** r) {
      return services.ConvocationsSessionRencontre(base, eleve, s, separees, r);
    });
  // The sends hold services by reference; they run inside this call, while that reference is still
  // valid.
  const bool fait = EnvoyerEnTransaction(Base, envois, TexteRefusResponsablesEleve());
  // The count and the notice wait for success, so a refused change announces no updated session.
  if (fait) {
    sessions = liste.size();
    if (sessions > 0) services.SignalerRencontresEleveMisesAJour(Base, eleve, liste);
  }
  Actualiser(Eleves, Consultation);
  return fait;
}

}  // namespace brevanor
