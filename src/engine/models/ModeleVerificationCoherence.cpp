/*
 * Checks step by step whether the entered courses and constraints leave room to place the courses,
 * stopping on one failure at a time for the user to correct or ignore. ActionnerSuite drives the
 * run: ChoisirEchec collects the current step's failures and picks one, Afficher shows it, and
 * PasserEtapeSuivante moves to the next ticked step once none is left to show. EtapeCourante and
 * GenreCourant hold the position, ConstatsRun gathers the findings for the closing text, and
 * Ignores holds the fingerprints of failures left standing. Pending messages are handled between
 * steps, so a second click can interrupt the run.
 */
#include "engine/models/ModeleVerificationCoherence.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/EntitesSgml.h"
#include "engine/placement/ContexteMoteur.h"

namespace brevanor {

namespace {

// The trailing space matters: AfficherEtapeCourante appends the step's objects directly, as in
// "Extraire les cours".
constexpr TChaineDeRessource RS_CohBaseBoutonExtraire{"FicCoherenceBase_RS_BoutonExtraire", "Extraire "};
constexpr TChaineDeRessource RS_CohBaseEtapeGenerale{"FicCoherenceBase_RS_EtapeGenerale", "Vérification de la cohérence de la base"};
constexpr TChaineDeRessource RS_CohBaseEtapeGeneraleDetail{"FicCoherenceBase_RS_EtapeGeneraleDetail", "ZOK va vérifier que les données saisies (cours et contraintes) permettent le placement de tous les cours"};
constexpr TChaineDeRessource RS_CohBaseEtapeCours{"FicCoherenceBase_RS_EtapeCours", "Détection des cours sans place"};
constexpr TChaineDeRessource RS_CohBaseEtapeCoursDetail{"FicCoherenceBase_RS_EtapeCoursDetail", "ZOK vérifie que chaque cours a une durée qui permet de le placer"};
constexpr TChaineDeRessource RS_CohBaselesCours{"FicCoherenceBase_RS_lesCours", "les cours"};
constexpr TChaineDeRessource RS_CohBaseEtapeOccupation{"FicCoherenceBase_RS_EtapeOccupation", "Contrôle de l'occupation"};
constexpr TChaineDeRessource RS_CohBaseEtapeOccupationDetail{"FicCoherenceBase_RS_EtapeOccupationDetail", "ZOK vérifie que les cours peuvent tous être placés compte tenu des indisponibilités et des contraintes de la ressource"};
// The leading space joins this to the singular name of the resource, as in "Extraire la classe et
// les cours".
constexpr TChaineDeRessource RS_CohBaseetLesCours{"FicCoherenceBase_RS_etLesCours", " et les cours"};
constexpr TChaineDeRessource RS_CohBaseEtapeCroiseeParProf{"FicCoherenceBase_RS_EtapeCroiseeParProf", "Cohérence des services"};
constexpr TChaineDeRessource RS_CohBaseEtapeCroiseeParProfDetail{"FicCoherenceBase_RS_EtapeCroiseeParProfDetail", "ZOK vérifie que les contraintes croisées des professeurs et de leurs classes permettent le placement de tous leurs cours"};
constexpr TChaineDeRessource RS_CohBaselesProfsClassesCours{"FicCoherenceBase_RS_lesProfsClassesCours", "professeur, classe et cours"};
constexpr TChaineDeRessource RS_CohBaseEtapeCroiseeParClasse{"FicCoherenceBase_RS_EtapeCroiseeParClasse", "Cohérence des équipes pédagogiques"};
constexpr TChaineDeRessource RS_CohBaseEtapeCroiseeParClasseDetail{"FicCoherenceBase_RS_EtapeCroiseeParClasseDetail", "ZOK vérifie que les contraintes croisées des classes et de leurs professeurs permettent le placement de tous leurs cours"};
constexpr TChaineDeRessource RS_CohBaselesClassesProfsCours{"FicCoherenceBase_RS_lesClassesProfsCours", "les classes, professeurs et cours"};
constexpr TChaineDeRessource RS_CohBaseEtapeMatieres{"FicCoherenceBase_RS_EtapeMatieres", "Vérification des contraintes matières"};
constexpr TChaineDeRessource RS_CohBaseEtapeMatieresDetail{"FicCoherenceBase_RS_EtapeMatieresDetail", "ZOK vérifie que les contraintes matières laissent assez de jours libres aux cours pour pouvoir les placer"};
constexpr TChaineDeRessource RS_CohBaselesMatieresRessourcesCours{"FicCoherenceBase_RS_lesMatieresRessourcesCours", "matières, ressources concernées et cours"};
constexpr TChaineDeRessource RS_CohBasedesProfs{"FicCoherenceBase_RS_desProfs", "des professeurs"};
constexpr TChaineDeRessource RS_CohBaseleProf{"FicCoherenceBase_RS_leProf", "le professeur"};
constexpr TChaineDeRessource RS_CohBasedesClasses{"FicCoherenceBase_RS_desClasses", "des classes"};
constexpr TChaineDeRessource RS_CohBaselaClasse{"FicCoherenceBase_RS_laClasse", "la classe"};
constexpr TChaineDeRessource RS_CohBasedesSalles{"FicCoherenceBase_RS_desSalles", "des salles"};
constexpr TChaineDeRessource RS_CohBaselaSalle{"FicCoherenceBase_RS_laSalle", "la salle"};
constexpr TChaineDeRessource RS_CohBaseEtapeIncomplete{"FicCoherenceBase_RS_EtapeIncomplete", "Vérification incomplète"};
constexpr TChaineDeRessource RS_CohBaseInterruptionParUtilisateur{"FicCoherenceBase_RS_InterruptionParUtilisateur", "Interruption par l'utilisateur."};
constexpr TChaineDeRessource RS_CohBaseEtapeFin{"FicCoherenceBase_RS_EtapeFin", "Vérification terminée"};
constexpr TChaineDeRessource RS_CohBaseIncoherencesSubsistent{"FicCoherenceBase_RS_IncoherencesSubsistent", "Des incohérences subsistent."};
constexpr TChaineDeRessource RS_CohBaseIncoherencesCorrigees{"FicCoherenceBase_RS_IncoherencesCorrigees", "Toutes les incohérences détectées ont été corrigées."};
constexpr TChaineDeRessource RS_CohBaseIncoherencesCorrigeesSurCoches{"FicCoherenceBase_RS_IncoherencesCorrigeesSurCoches", "Parmi les vérifications cochées, toutes les incohérences détectées ont été corrigées."};
// Shown in red after a run whose failures were corrected: steps already passed are not run again,
// so a later correction has not been tested against them.
constexpr TChaineDeRessource RS_CohBaseRelancez{"FicCoherenceBase_RS_Relancez", "Vous devez relancer la vérification pour être sûr que vos corrections sont cohérentes entre elles"};
constexpr TChaineDeRessource RS_CohBaseIncoherencesPartiellementCorrigees{"FicCoherenceBase_RS_IncoherencesPartiellementCorrigees", "Certaines incohérences ont été corrigées."};
constexpr TChaineDeRessource RS_CohBaseIncoherencesAucune{"FicCoherenceBase_RS_IncoherencesAucune", "Aucune incohérence n'a été détectée."};
constexpr TChaineDeRessource RS_CohBaseIncoherencesAucuneSurCoches{"FicCoherenceBase_RS_IncoherencesAucuneSurCoches", "Parmi les vérifications cochées, aucune incohérence n'a été détectée."};
// This caption and the next four belong to one button, through Suite: launch at first, interrupt
// during a run, relaunch at the end, ignore on a shown failure, continue once a recheck finds it
// gone.
constexpr TChaineDeRessource RS_CohBaseBoutonLancer{"FicCoherenceBase_RS_BoutonLancer", "Lancer la vérification"};
constexpr TChaineDeRessource RS_CohBaseBoutonInterrompre{"FicCoherenceBase_RS_BoutonInterrompre", "Interrompre"};
constexpr TChaineDeRessource RS_CohBaseBoutonRelancer{"FicCoherenceBase_RS_BoutonRelancer", "Relancer la vérification"};
constexpr TChaineDeRessource RS_CohBaseBoutonIgnorer{"FicCoherenceBase_RS_BoutonIgnorer", "Ignorer et continuer la vérification"};
constexpr TChaineDeRessource RS_CohBaseBoutonPoursuivre{"FicCoherenceBase_RS_BoutonPoursuivre", "Poursuivre la vérification"};
constexpr TChaineDeRessource RS_CohBaseProblemeResolu{"FicCoherenceBase_RS_ProblemeResolu", "Le problème a été résolu"};
constexpr TChaineDeRessource RS_CohBaseProblemeSubsiste{"FicCoherenceBase_RS_ProblemeSubsiste", "Le problème subsiste."};

constexpr TChaineDeRessource RS_CohBaseCaptionFiche{"FicCoherenceBase_RS_CaptionFiche", "Analyseur de contraintes"};
constexpr TChaineDeRessource RS_CohBaseBoutonFermer{"FicCoherenceBase_RS_BoutonFermer", "Quitter"};
constexpr TChaineDeRessource RS_CohBaseDiagnosticEnCours{"FicCoherenceBase_RS_DiagnosticEnCours", "Diagnostic en cours"};
constexpr TChaineDeRessource RS_CohBaseEtapesTitre{"FicCoherenceBase_RS_EtapesTitre", "LES ÉTAPES"};
constexpr TChaineDeRessource RS_CohBaseLigneEtapeCours{"FicCoherenceBase_RS_LigneEtapeCours", "1. Contrôle des cours sans place"};
constexpr TChaineDeRessource RS_CohBaseLigneEtapeOccupation{"FicCoherenceBase_RS_LigneEtapeOccupation", "2. Contrôle de l'occupation des ressources"};
constexpr TChaineDeRessource RS_CohBaseLigneEtapeCroisee{"FicCoherenceBase_RS_LigneEtapeCroisee", "3. Contrôle de la cohérence des équipes pédagogiques"};
constexpr TChaineDeRessource RS_CohBaseLigneEtapeMatieres{"FicCoherenceBase_RS_LigneEtapeMatieres", "4. Contrôle des contraintes matières"};
constexpr TChaineDeRessource RS_CohBaseDetailProbleme{"FicCoherenceBase_RS_DetailProbleme", "Détail"};
constexpr TChaineDeRessource RS_CohBaseResolutionProbleme{"FicCoherenceBase_RS_ResolutionProbleme", "Résolution"};
constexpr TChaineDeRessource RS_CohBaseSuggestions{"FicCoherenceBase_RS_Suggestions", "Actions permettant de résoudre le problème"};
constexpr TChaineDeRessource RS_CohBaseEnonceProbleme{"FicCoherenceBase_RS_EnonceProbleme", "Enoncé du problème"};
// Same wording as the relaunch caption but for another button, the one that rechecks only the
// shown failure; the separate key lets the two be translated differently.
constexpr TChaineDeRessource RS_CohBaseBoutonReverifier{"FicCoherenceBase_RS_BoutonReverifier", "Relancer la vérification"};

std::string cohBaseT(const TChaineDeRessource& c) { return TexteRessource(c); }

// The fixed captions by control name.
struct TLibelleCohBase {
  const char* Controle;
  const TChaineDeRessource* Texte;
};
// Pointers to the constants stay valid because these have static storage. A caption listed here is
// read once, in the constructor.
constexpr TLibelleCohBase cohBaseLibelles[] = {
    {"Fenetre", &RS_CohBaseCaptionFiche},
    {"SkinButtonFermer", &RS_CohBaseBoutonFermer},
    {"LabelGauge", &RS_CohBaseDiagnosticEnCours},
    {"SkinEtapes", &RS_CohBaseEtapesTitre},
    {"SkinEtapes1", &RS_CohBaseLigneEtapeCours},
    {"SkinEtapes2", &RS_CohBaseLigneEtapeOccupation},
    {"SkinEtapes3", &RS_CohBaseLigneEtapeCroisee},
    {"SkinEtapes4", &RS_CohBaseLigneEtapeMatieres},
    {"SkinPanelTitreDetail", &RS_CohBaseDetailProbleme},
    {"SkinPanelTitreResolution", &RS_CohBaseResolutionProbleme},
    {"SkinPanelTitreSuggestion", &RS_CohBaseSuggestions},
    {"SkinPaneEnonce", &RS_CohBaseEnonceProbleme},
    {"SkinButtonReverifier", &RS_CohBaseBoutonReverifier},
};

constexpr TypeDiagnostics cohBaseIndispos = TypeDiagnostics::De({29, 30, 31, 32, 42, 43, 44, 51, 52});
// Element 20 is in neither range, so a signature holding only 20 does not open the subject
// constraints editor.
constexpr TypeDiagnostics cohBaseMatieres = TypeDiagnostics::Intervalle(14, 19) | TypeDiagnostics::Intervalle(21, 28);

// A null list gives an empty vector, so callers can compare and loop without testing for null.
std::vector<std::uint32_t> cohBaseListe(const TPossede<TTableauIndices>& l) {
  std::vector<std::uint32_t> v;
  if (l) l->VersTableauCardinal(v);
  return v;
}

}  // namespace

// --- The verifier's facade -------------------------------------------------------------------------

TReponseVerification TVerificationsCoherenceAcces::CollecterEchecsCours(std::unique_ptr<TCollecteEchecs>& c) {
  // The facade adds no logic: it forwards to Acces, so the checker depends only on the
  // IVerificationsCoherence interface.
  return Acces.CollecterEchecsCours(c);
}
TReponseVerification TVerificationsCoherenceAcces::CollecterEchecsRessources(std::uint8_t genre,
                                                                             std::unique_ptr<TCollecteEchecs>& c) {
  return Acces.CollecterEchecsRessources(genre, c);
}
TReponseVerification TVerificationsCoherenceAcces::CollecterEchecsProfesseurs(std::unique_ptr<TCollecteEchecs>& c) {
  return Acces.CollecterEchecsProfesseurs(c);
}
TReponseVerification TVerificationsCoherenceAcces::CollecterEchecsClassesMatieres(std::unique_ptr<TCollecteEchecs>& c) {
  return Acces.CollecterEchecsClassesMatieres(c);
}
TReponseVerification TVerificationsCoherenceAcces::VerifierCours(std::uint32_t cours) { return Acces.VerifierCours(cours); }
TReponseVerification TVerificationsCoherenceAcces::VerifierRessources(std::uint8_t genre, std::uint32_t ressource) {
  return Acces.VerifierRessources(genre, ressource);
}
TReponseVerification TVerificationsCoherenceAcces::VerifierProfesseursAvecService(std::uint32_t ressource) {
  return Acces.VerifierProfesseursAvecService(ressource);
}
TReponseVerification TVerificationsCoherenceAcces::VerifierClassesMatieres(std::uint32_t ressource) {
  return Acces.VerifierClassesMatieres(ressource);
}
// Ownership of the failure passes to the caller; ReverifierEchec asks for it just after a check
// that answered Echec.
std::unique_ptr<TVerificateurEchecAcces> TVerificationsCoherenceAcces::PrendreEchecCourant() {
  return Acces.PrendreEchecCourant();
}
std::string TVerificationsCoherenceAcces::TexteErreur() { return Acces.TexteErreur(); }

// --- The checker ------------------------------------------------------------------------------------

TModeleVerificationCoherence::TModeleVerificationCoherence(IVerificationsCoherence& verifications,
                                                           ISourceVerificationCoherence& source, std::uint8_t decoches)
    : Verifications(verifications), Source(source) {
  // A set bit means an unticked box, so 0 ticks everything. With decoches = 5 (binary 0101), boxes
  // 0 and 2 are unticked and steps 1 and 3 will be skipped.
  for (std::size_t i = 0; i < Coches.size(); ++i) Coches[i] = (decoches >> i & 1) == 0;
  for (const TLibelleCohBase& l : cohBaseLibelles) Libelles[l.Controle] = cohBaseT(*l.Texte);
  Suite = cohBaseT(RS_CohBaseBoutonLancer);
  AfficherEtapeCourante();
}

TModeleVerificationCoherence::~TModeleVerificationCoherence() = default;

// Cleans values read from saved settings. An out-of-range value falls back to 0 and not to the
// nearest bound: a height of 1200 on a desktop of 1080 gives 0, and decoches = 16 gives 0, which
// ticks every box. Only four bits are accepted, one for each of steps 1 to 4.
TValeursCoherenceSauvees TModeleVerificationCoherence::BornerValeurs(std::int32_t hauteur, std::int32_t largeur,
                                                                     std::int32_t decoches, std::int32_t hauteurBureau,
                                                                     std::int32_t largeurBureau) {
  TValeursCoherenceSauvees v;
  v.Hauteur = hauteur < 0 || hauteur > hauteurBureau ? 0 : hauteur;
  v.Largeur = largeur < 0 || largeur > largeurBureau ? 0 : largeur;
  v.Decoches = decoches < 0 || decoches > 15 ? 0 : static_cast<std::uint8_t>(decoches);
  return v;
}

// Values outside the percentage range are brought back to its ends: 130 shows as 100.
void TModeleVerificationCoherence::AfficherProgression(std::int32_t valeur) { Avancement = std::clamp(valeur, 0, 100); }

TModeleVerificationCoherence::TFocus TModeleVerificationCoherence::PrendreFocus() {
  // Reading the request also clears it, so the focus is moved once; a second call returns Aucun
  // until a new request is made.
  return std::exchange(FocusDemande, TFocus::Aucun);
}

// The callback may handle a click and so re-enter ActionnerSuite. Code that calls this during a
// run must test for a stop again afterwards.
void TModeleVerificationCoherence::TraiterMessages() {
  if (SurMessagesEnAttente) SurMessagesEnAttente();
}

bool TModeleVerificationCoherence::ArretDemandeApresMessages() {
  TraiterMessages();
  return ArretDemande();
}

// Inverse of the constructor's loop: the value returned here, passed back as decoches, restores
// the same ticks.
std::uint8_t TModeleVerificationCoherence::Decoches() const {
  std::uint8_t d = 0;
  for (std::size_t i = 0; i < Coches.size(); ++i)
    if (!Coches[i]) d = static_cast<std::uint8_t>(d | 1u << i);
  return d;
}

bool TModeleVerificationCoherence::ToutCoche() const {
  return std::all_of(Coches.begin(), Coches.end(), [](bool c) { return c; });
}

// Tells whether a recheck found something other than the old failure. True means the old one
// counts as resolved, even if another failure has taken its place.
bool TModeleVerificationCoherence::EchecsDifferents(const TInterpretationEchec& ancien,
                                                    const TInterpretationEchec* nouveau) {
  if (nouveau == nullptr || ancien.Signature() != nouveau->Signature()) return true;
  const TVerificateurEchecAcces& a = ancien.Echec();
  // For these variants the signature alone is not enough: the two failures must also concern the
  // same parts. With equal sizes, finding each old part in the new list is enough: {2, 5} against
  // {2, 6} is different. The binary search needs the new list in ascending order.
  if (a.GenreRessource == 2 && (a.Variante == 1 || a.Variante == 5)) {
    const std::vector<std::uint32_t> pa = cohBaseListe(a.Parties), pn = cohBaseListe(nouveau->Echec().Parties);
    if (pa.size() != pn.size()) return true;
    for (std::uint32_t p : pa)
      if (!std::binary_search(pn.begin(), pn.end(), p)) return true;
  }
  return false;
}

// Lists the editors that can act on the causes in the signature, in display order. A signature
// {13, 30} with variant 4 gives Indisponibilites, DemiJournees, then BoiteCours.
std::vector<TEditeurResolution> TModeleVerificationCoherence::Editeurs(TypeDiagnostics g, std::uint8_t variante) {
  using E = TEditeurResolution;
  std::vector<E> l;
  if (g.Rencontre(cohBaseIndispos)) l.push_back(E::Indisponibilites);
  if (g.Rencontre(TypeDiagnostics::Intervalle(4, 11))) l.push_back(E::Maxima);
  if (g.Rencontre(cohBaseMatieres)) l.push_back(E::ContraintesMatieres);
  if (g.Rencontre(TypeDiagnostics::Intervalle(33, 36))) l.push_back(E::Poids);
  if (g.Contient(13)) l.push_back(E::DemiJournees);
  if (g.Contient(12)) l.push_back(E::PlagesLibres);
  if (g.Contient(54)) l.push_back(E::HorairesAmenages);
  // A course editor closes the list whatever the causes, so the result is never empty.
  l.push_back(variante == 4 ? E::BoiteCours : E::ListeCours);
  return l;
}

void TModeleVerificationCoherence::PasserEtapeSuivante() {
  // Ignored failures count only within their step and kind of resource; the next position starts
  // with an empty list.
  Ignores.clear();
  // Advances at least once, then goes on past unticked steps; step 0 is only passed through. From
  // step 1 with boxes 2 and 3 unticked, the position runs through step 2 with kinds 0, 2 and 4,
  // step 3 with kinds 0 and 2, and stops at step 4. With every box unticked it ends at 5.
  do {
    // An interruption or an error jumps straight to the closing step. The flags must stay set,
    // because the closing text is built from them.
    if ((ConstatsRun & (Interrompue | ErreurVerification)) != 0) {
      EtapeCourante = 5;
      break;
    }
    switch (EtapeCourante) {
      // Leaving step 0 starts a new run, so the findings of the previous one are dropped here.
      case 0: ConstatsRun = 0; GenreCourant = 1; EtapeCourante = 1; break;
      case 1: GenreCourant = 0; EtapeCourante = 2; break;
      case 2:
        // Step 2 is done three times, for kinds 0, 2 and 4, before step 3 starts again at kind 0.
        if (GenreCourant == 0) {
          GenreCourant = 2;
        } else if (GenreCourant == 2) {
          GenreCourant = 4;
        } else {
          GenreCourant = 0;
          EtapeCourante = 3;
        }
        break;
      case 3:
        if (GenreCourant == 0)
          GenreCourant = 2;
        else
          EtapeCourante = 4;
        break;
      case 4: GenreCourant = 1; EtapeCourante = 5; break;
      // From the closing step the position returns to 0, and the loop goes on at once to the first
      // ticked step.
      default: EtapeCourante = 0; GenreCourant = 1; break;
    }
  } while (EtapeCourante != 5 && (EtapeCourante == 0 || !Coches[EtapeCourante - 1u]));
  AfficherEtapeCourante();
}

void TModeleVerificationCoherence::AfficherEtapeCourante() {
  std::string fin;
  switch (EtapeCourante) {
    case 0:
      EnTeteEtape = Formater("<b>%s</b><p></p>%s", {cohBaseT(RS_CohBaseEtapeGenerale), cohBaseT(RS_CohBaseEtapeGeneraleDetail)});
      break;
    case 1:
      EnTeteEtape = Formater("<b>%s</b><p>%s</p>", {cohBaseT(RS_CohBaseEtapeCours), cohBaseT(RS_CohBaseEtapeCoursDetail)});
      fin = cohBaseT(RS_CohBaselesCours);
      break;
    case 2: {
      // Fallback wording: PasserEtapeSuivante gives step 2 only kinds 0, 2 and 4, each of which
      // replaces it below.
      std::string p = "des ressources", s = "la ressource";
      if (GenreCourant == 0) {
        p = cohBaseT(RS_CohBasedesProfs);
        s = cohBaseT(RS_CohBaseleProf);
      } else if (GenreCourant == 2) {
        p = cohBaseT(RS_CohBasedesClasses);
        s = cohBaseT(RS_CohBaselaClasse);
      } else if (GenreCourant == 4) {
        p = cohBaseT(RS_CohBasedesSalles);
        s = cohBaseT(RS_CohBaselaSalle);
      }
      EnTeteEtape = Formater("<b>%s %s</b><p></p>%s %s",
                             {cohBaseT(RS_CohBaseEtapeOccupation), p, cohBaseT(RS_CohBaseEtapeOccupationDetail), p});
      fin = s + cohBaseT(RS_CohBaseetLesCours);
      break;
    }
    case 3:
      if (GenreCourant == 0) {
        EnTeteEtape = Formater("<b>%s</b><p></p>%s", {cohBaseT(RS_CohBaseEtapeCroiseeParProf),
                                                      cohBaseT(RS_CohBaseEtapeCroiseeParProfDetail)});
        fin = cohBaseT(RS_CohBaselesProfsClassesCours);
      } else {
        EnTeteEtape = Formater("<b>%s</b><p></p>%s", {cohBaseT(RS_CohBaseEtapeCroiseeParClasse),
                                                      cohBaseT(RS_CohBaseEtapeCroiseeParClasseDetail)});
        fin = cohBaseT(RS_CohBaselesClassesProfsCours);
      }
      break;
    case 4:
      EnTeteEtape = Formater("<b>%s</b><p>%s</p>", {cohBaseT(RS_CohBaseEtapeMatieres), cohBaseT(RS_CohBaseEtapeMatieresDetail)});
      fin = cohBaseT(RS_CohBaselesMatieresRessourcesCours);
      break;
    default: {
      // If the run was both interrupted and in error, the error text is shown. It is escaped
      // because it goes into a heading that carries markup.
      const bool erreur = (ConstatsRun & ErreurVerification) != 0;
      const bool incomplete = erreur || (ConstatsRun & Interrompue) != 0;
      if (incomplete)
        EnTeteEtape = Formater("<b><Font Color=\"red\">%s</Font></b><p>%s<br>",
                               {cohBaseT(RS_CohBaseEtapeIncomplete),
                                erreur ? EchapperSgml(Erreur, false) : cohBaseT(RS_CohBaseInterruptionParUtilisateur)});
      else
        EnTeteEtape = Formater("<b>%s</b><p>", {cohBaseT(RS_CohBaseEtapeFin)});
      // The order of the tests matters: a failure that remains wins over everything else, even in
      // an incomplete run. An incomplete run that found nothing leaves the conclusion empty, since
      // nothing can be said of the steps not reached.
      std::string conclusion;
      const bool trouvee = (ConstatsRun & IncoherenceTrouvee) != 0;
      if ((ConstatsRun & IncoherenceSubsiste) != 0)
        conclusion = cohBaseT(RS_CohBaseIncoherencesSubsistent);
      else if (trouvee && !incomplete)
        conclusion = Formater("%s <Font Color=\"red\">%s</Font>",
                              {cohBaseT(ToutCoche() ? RS_CohBaseIncoherencesCorrigees : RS_CohBaseIncoherencesCorrigeesSurCoches),
                               cohBaseT(RS_CohBaseRelancez)});
      else if (trouvee)
        conclusion = cohBaseT(RS_CohBaseIncoherencesPartiellementCorrigees);
      else if (!incomplete)
        conclusion = cohBaseT(ToutCoche() ? RS_CohBaseIncoherencesAucune : RS_CohBaseIncoherencesAucuneSurCoches);
      EnTeteEtape += Formater("%s</p>", {conclusion});
      break;
    }
  }
  // For steps 0 and 5 nothing follows the verb. The extract and recheck buttons stay off until
  // AfficherCourante shows a failure.
  Extraire = cohBaseT(RS_CohBaseBoutonExtraire) + fin;
  ExtraireActif = false;
  Reverifiable = false;
  // Done last, so that a handler run from here sees the complete state of the new step.
  TraiterMessages();
}

// Keeps the text for the closing step; the flag makes the next PasserEtapeSuivante go there.
void TModeleVerificationCoherence::TerminerSurErreur() {
  Erreur = Verifications.TexteErreur();
  ConstatsRun |= ErreurVerification;
}

// Returns the failure to show for the current step, or null when there is none left, the step has
// no collection, or the check failed. An error is told apart only by the flag that
// TerminerSurErreur sets.
std::unique_ptr<TInterpretationEchec> TModeleVerificationCoherence::ChoisirEchec() {
  std::unique_ptr<TCollecteEchecs> collecte;
  TReponseVerification r = TReponseVerification::SansEchec;
  switch (EtapeCourante) {
    case 1: r = Verifications.CollecterEchecsCours(collecte); break;
    case 2: r = Verifications.CollecterEchecsRessources(GenreCourant, collecte); break;
    case 3:
      if (GenreCourant != 0) return nullptr;
      r = Verifications.CollecterEchecsProfesseurs(collecte);
      break;
    case 4: r = Verifications.CollecterEchecsClassesMatieres(collecte); break;
    default: return nullptr;
  }
  if (r == TReponseVerification::Erreur) {
    TerminerSurErreur();
    return nullptr;
  }
  if (r != TReponseVerification::Echec || !collecte) return nullptr;
  std::vector<std::unique_ptr<TVerificateurEchecAcces>>* liste = nullptr;
  std::size_t position = 0;
  std::uint32_t meilleure = 0;
  for (auto& [cle, echecs] : *collecte) {
    for (std::size_t i = 0; i < echecs.size(); ++i) {
      const TVerificateurEchecAcces* e = echecs[i].get();
      if (e == nullptr) continue;
      // The list must stay sorted for this search, and EmpreinteEchec must give the same value as
      // the Empreinte stored by ActionnerSuite; otherwise an ignored failure would come up again
      // and again.
      if (std::binary_search(Ignores.begin(), Ignores.end(), TInterpretationEchec::EmpreinteEchec(*e))) continue;
      if (EtapeCourante == 1) {
        // In the course step, a course whose state is 1, 2 or 3 is passed over, and the next
        // failure under the same key is tried.
        const std::uint8_t etat = Source.EtatCours(e->Numero);
        if (etat >= 1 && etat <= 3) continue;
      }
      // Prefers the key with the fewest bits set, then the smallest key. Key 8 (one bit) beats key
      // 6 (two bits), and key 4 beats key 8. The null test comes first because meilleure means
      // nothing until a failure has been kept.
      if (liste == nullptr || std::popcount(cle) < std::popcount(meilleure) ||
          (std::popcount(cle) == std::popcount(meilleure) && cle < meilleure)) {
        liste = &echecs;
        position = i;
        meilleure = cle;
      }
      // Only the first acceptable failure under a key competes; the others are reached on later
      // calls, once this one is ignored or corrected.
      break;
    }
  }
  if (liste == nullptr) return nullptr;
  // The failure is moved out while collecte is still alive, because liste points into it.
  std::unique_ptr<TVerificateurEchecAcces> choisi = std::move((*liste)[position]);
  return TInterpretationEchec::CreerInterpretation(std::move(choisi));
}

// Runs the current step's check again for this failure's object alone. A null result has several
// causes, so r must be read too: Erreur means the check gave no answer, and any other value that
// the old failure was not found again.
std::unique_ptr<TInterpretationEchec> TModeleVerificationCoherence::ReverifierEchec(const TInterpretationEchec& echec,
                                                                                    TReponseVerification& r) {
  const std::uint32_t numero = echec.Numero();
  r = TReponseVerification::SansEchec;
  std::vector<std::uint32_t> matieres;
  switch (EtapeCourante) {
    case 1: r = Verifications.VerifierCours(numero); break;
    case 2: r = Verifications.VerifierRessources(GenreCourant, numero); break;
    case 3:
      if (GenreCourant == 0) r = Verifications.VerifierProfesseursAvecService(numero);
      break;
    case 4:
      matieres = cohBaseListe(echec.Echec().Matieres);
      r = Verifications.VerifierClassesMatieres(numero);
      break;
    default: break;
  }
  if (r != TReponseVerification::Echec) return nullptr;
  std::unique_ptr<TVerificateurEchecAcces> nouveau = Verifications.PrendreEchecCourant();
  if (!nouveau) return nullptr;
  // A subject that the old failure did not have marks another failure, so the old one counts as
  // gone: from {3, 7}, {3} is still the same problem but {3, 9} gives null, although r stays
  // Echec.
  if (EtapeCourante == 4)
    for (std::uint32_t m : cohBaseListe(nouveau->Matieres))
      if (!std::binary_search(matieres.begin(), matieres.end(), m)) return nullptr;
  return TInterpretationEchec::CreerInterpretation(std::move(nouveau));
}

void TModeleVerificationCoherence::Afficher(std::unique_ptr<TInterpretationEchec> interpretation, bool resolu) {
  if (interpretation.get() != Courante.get()) Courante = std::move(interpretation);
  AfficherCourante(resolu);
}

// Rebuilds the texts from Courante. Without a failure it only empties the suggestions and editors;
// the texts and buttons keep their state, which is why ActionnerSuite turns the buttons off
// itself.
void TModeleVerificationCoherence::AfficherCourante(bool resolu) {
  ++Affichages;
  LignesSuggestions.clear();
  Dockes.clear();
  EstResolu = resolu;
  if (!Courante) return;
  if (resolu) {
    TexteEnonce = cohBaseT(RS_CohBaseProblemeResolu);
    TexteDetail = Courante->Detail(Source);
  } else {
    TexteEnonce = Courante->Enonce(Source);
    TexteDetail = Courante->Detail(Source) + Courante->Bilan(Source);
    LignesSuggestions = Courante->Suggestions(Source);
  }
  // The editors stay available on a resolved failure too, so the user can go on adjusting before
  // continuing.
  Dockes = Editeurs(Courante->Signature(), Courante->Echec().Variante);
  ExtraireActif = true;
  Reverifiable = true;
}

// One button for launching, continuing, ignoring and interrupting; the state decides which. The
// call returns when a failure is shown or the closing step is reached.
void TModeleVerificationCoherence::ActionnerSuite() {
  if (EnCours) {
    // This click arrives from the messages handled inside the running call. It only leaves the
    // request; the outer call sees it and ends the run. Lancee stays true until then.
    ConstatsRun |= Interrompue;
    EnCours = false;
    return;
  }
  // A click while an interrupted run is still ending starts nothing.
  if (Lancee) return;
  // A run that was cut short cannot be continued: it starts again from step 0 with no findings and
  // no ignored failures.
  if ((ConstatsRun & (Interrompue | ErreurVerification)) != 0) {
    EtapeCourante = 0;
    GenreCourant = 1;
    ConstatsRun = 0;
    Ignores.clear();
  }
  Suite = cohBaseT(RS_CohBaseBoutonInterrompre);
  ExtraireActif = Reverifiable = false;
  EnCours = true;
  Lancee = true;
  // A check that raises still ends the run: the window may then close, the button relaunches.
  bool termine = false;
  // Declared after termine, so it is destroyed first and can still read it. Both flags are cleared
  // on every way out, exceptions included.
  const TALaSortie fin([this, &termine] {
    EnCours = Lancee = false;
    if (!termine) Suite = cohBaseT(RS_CohBaseBoutonRelancer);
  });
  // The shown failure is checked again before moving on, since the user may have corrected it
  // without asking for a recheck. Only a failure that is still the same is marked as remaining and
  // ignored; a changed one can be picked again by ChoisirEchec.
  if (Courante) {
    TReponseVerification r;
    std::unique_ptr<TInterpretationEchec> nouveau = ReverifierEchec(*Courante, r);
    if (r == TReponseVerification::Erreur) {
      TerminerSurErreur();
    } else if (nouveau && nouveau->Signature() == Courante->Signature() && !EchecsDifferents(*Courante, nouveau.get())) {
      ConstatsRun |= IncoherenceSubsiste;
      const std::uint32_t e = nouveau->Empreinte();
      // Inserting at the lower bound keeps the list sorted and without duplicates, as the binary
      // search in ChoisirEchec requires.
      auto i = std::lower_bound(Ignores.begin(), Ignores.end(), e);
      if (i == Ignores.end() || *i != e) Ignores.insert(i, e);
    }
    Courante.reset();
    AfficherCourante(false);
    // Without an error the step does not change, so its other failures are shown before the next
    // step begins.
    if ((ConstatsRun & ErreurVerification) != 0) PasserEtapeSuivante();
  } else if (EtapeCourante == 5) {
    PasserEtapeSuivante();
  }
  while (EtapeCourante != 5) {
    TraiterMessages();
    // An interrupted run ends at step 5; a failure its last check found is not shown.
    std::unique_ptr<TInterpretationEchec> i = ArretDemande() ? nullptr : ChoisirEchec();
    // Tested again because a stop may have been requested during the collection. The failure is
    // then dropped, and PasserEtapeSuivante goes to the closing step.
    if (i && !ArretDemande()) {
      ConstatsRun |= IncoherenceTrouvee;
      Afficher(std::move(i), false);
      TexteStatut.clear();
      Couleur = TCouleurStatut::Noir;
      FocusDemande = TFocus::Reverifier;
      break;
    }
    PasserEtapeSuivante();
  }
  if (EtapeCourante == 5) {
    Suite = cohBaseT(RS_CohBaseBoutonRelancer);
    // Any finding, interruption or error puts the focus on relaunching; a run that found nothing
    // puts it on closing.
    FocusDemande = ConstatsRun != 0 ? TFocus::Suite : TFocus::Fermer;
  } else if (Courante) {
    Suite = cohBaseT(RS_CohBaseBoutonIgnorer);
  }
  // Tells the guard that the caption is already right; without it, the guard would replace
  // "ignore" with "relaunch" on a shown failure.
  termine = true;
}

// Rechecks the shown failure without advancing the run: step, findings and ignored list stay as
// they are.
void TModeleVerificationCoherence::ReverifierEchecAffiche() {
  if (!Courante) return;
  TReponseVerification r;
  std::unique_ptr<TInterpretationEchec> nouveau = ReverifierEchec(*Courante, r);
  if (r == TReponseVerification::Erreur) {
    // The check could not run: nothing is known of the failure, which stays as it was.
    TexteStatut = "  " + Verifications.TexteErreur();
    Couleur = TCouleurStatut::Rouge;
    return;
  }
  // A null result counts as different, hence resolved, so past this test nouveau is known to be
  // non-null in the other branch.
  if (EchecsDifferents(*Courante, nouveau.get())) {
    TexteStatut = "  " + cohBaseT(RS_CohBaseProblemeResolu);
    Couleur = TCouleurStatut::Vert;
    Suite = cohBaseT(RS_CohBaseBoutonPoursuivre);
    // Courante is kept although resolved: its detail stays on screen, and ActionnerSuite checks it
    // once more on the next click.
    AfficherCourante(true);
  } else {
    TexteStatut = "  " + cohBaseT(RS_CohBaseProblemeSubsiste);
    Couleur = TCouleurStatut::Noir;
    // The new failure replaces the old one, so that the detail and suggestions reflect the data as
    // it is now.
    Afficher(std::move(nouveau), false);
  }
}

// Returns false when no failure is shown, in which case nothing is extracted.
bool TModeleVerificationCoherence::ExtraireEchec() {
  if (!Courante) return false;
  Courante->Extraire(Source);
  return true;
}

}  // namespace brevanor
