#include "ui/sheets/members/models/ListesClassesGroupes.h"

#include "kernel/Traduire.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ColonnesClasses.h"
#include "ui/resources/models/ListeGroupes.h"
#include "ui/sheets/models/FormeListe.h"

namespace brevanor {

namespace {

using TCol = TColonneListeMembre;

void lcgAjouter(std::vector<TCol>& r, bool condition, TCol c) {
  if (condition) r.push_back(std::move(c));
}

// The options of a class column's row of the work group rewritten; no row: nothing.
template <class F>
void lcgEcrireOptions(ICatalogueColonnes& catalogue, std::uint8_t groupe, const char* identifiant, F options) {
  const TMembreFicheListe* classes = MembreFicheListe("TFicheListeClasses");
  if (classes == nullptr) return;
  const std::uint32_t numero = NumeroLigneCatalogue(catalogue, groupe, *classes, identifiant);
  if (numero == 0) return;
  TLigneCatalogueColonne ligne = catalogue.Lire(numero);
  ligne.Options = options(ligne.Options);
  catalogue.Ecrire(numero, ligne);
}

}  // namespace

std::vector<TColonneListeMembre> ColonnesListeClasses(const TConditionsColonnesClasses& c) {
  const bool deuxEffectifs = c.VieScolaire && c.GestionEleves;
  const bool heure = c.PasDUneHeure;
  std::vector<TCol> r;
  lcgAjouter(r, true, {ColClasseNom, 92, {"FicListeClasseHintNom"}});
  lcgAjouter(r, deuxEffectifs, {ColClasseEffSaisi, 42, {"FicListeClasseHintEffectifSaisi"}});
  lcgAjouter(r, deuxEffectifs, {ColClasseEffCalcule, 42, {"FicListeClasseHintEffectifEleve"}});
  lcgAjouter(r, !deuxEffectifs, {ColClasseEff, 42, {"FicListeClasseHintEffectif"}});
  lcgAjouter(r, c.GestionNiveauClasse, {ColClasseNiv, 42, {"FicListeClasseHintNiveau"}});
  lcgAjouter(r, true, {ColClasseFamille, 96, {"FicListeClasseHintFamille"}});
  lcgAjouter(r, true, {ColClasseDP, 42, {"FicListeClasseHintDP"}});
  lcgAjouter(r, true, {ColClasseMEF, 42, {"FicListeClasseHintMEF"}});
  lcgAjouter(r, true, {ColClasseMh, 42, {"FicListeClasseHintMaxHeures"}});
  lcgAjouter(r, true, {ColClasseJEG, 82, {"FicListeClasseHintJEG"}});
  lcgAjouter(r, true, {ColClasseOcc, 42, {"FicListeClasseHintOccupation"}});
  lcgAjouter(r, true, {ColClasseCalendrier, 42, {"FicListeClasseHintDecoupage"}});
  lcgAjouter(r, true, {ColClasseTOP, 42, {"FicListeClasseHintTOP"}});
  lcgAjouter(r, true, {ColClasseProfPrincipal, 42, {"FicListeClasseHintProfPrincipal"}});
  lcgAjouter(r, true, {ColClasseHS, 42, {"FicListeClasseHintHS", "FicListeClasseHintHS2"}});
  lcgAjouter(r, true, {ColClasseEvaluationZOK, 42, {"FicListeClasseHintEvaluationZOK"}});
  lcgAjouter(r, true, {ColClasseCritere1AvOptim, 42, {"Valeur du premier critère avant l'optimisation"}});
  lcgAjouter(r, true, {ColClasseCritere2AvOptim, 42, {"Valeur du deuxième critère avant l'optimisation"}});
  lcgAjouter(r, true, {ColClasseTrouGlobal, 42, {"FicListeClasseHintTrousGlobal"}});
  lcgAjouter(r, true, {ColClasseTrouCumul, 42, {"FicListeClasseHintTrousCumul"}});
  lcgAjouter(r, true,
             {ColClasseTrouDemiHeure, 42, {heure ? "FicListeClasseHintTrouDemiHeure" : "FicListeClasseHintTrouDemiSeq"}});
  lcgAjouter(r, true, {ColClasseTrou1h, 42, {heure ? "FicListeClasseHintTrou1h" : "FicListeClasseHintTrou1Seq"}});
  lcgAjouter(r, true, {ColClasseTrouNh, 42, {heure ? "FicListeClasseHintTrouNh" : "FicListeClasseHintTrouNSequence"}});
  lcgAjouter(r, true, {ColClasseCoursIsoles, 42, {"FicListeClasseHintCoursIsoles"}});
  lcgAjouter(r, true, {ColClasseDemiJour, 42, {"FicListeClasseHintDemiJour"}});
  lcgAjouter(r, true, {ColClasseInfos, 42, {"FicListeClasseHintInfos"}});
  lcgAjouter(r, c.DJTPourClasse, {ColClasseDJT, 42, {"", "FicRessoClasseHintDJT"}});
  lcgAjouter(r, c.DJTPourClasse, {ColClasseTravDemi, 42, {"", "FicRessoClasseHintDemiJour"}});
  lcgAjouter(r, c.PlusieursEtablissements, {ColClasseEtablissement, 42, {"FicListeClasseHintEtablissement"}});
  lcgAjouter(r, true, {ColClassePublicationImp, 42, {"FicListeRessourceHintPublicationImp"}});
  return r;
}

std::vector<TColonneListeMembre> ColonnesListeGroupes(const TConditionsColonnesClasses& c) {
  // The group list chooses its headcount columns by the school-life mode alone.
  const bool deuxEffectifs = c.VieScolaire;
  std::vector<TCol> r;
  lcgAjouter(r, true, {ColGroupeNom, 92, {"FicListeGroupeHintNom"}});
  lcgAjouter(r, deuxEffectifs, {ColGroupeEffSaisi, 42, {"FicListeClasseHintEffectifSaisi"}});
  lcgAjouter(r, deuxEffectifs, {ColGroupeEffCalcule, 42, {"FicListeClasseHintEffectifCalcule"}});
  lcgAjouter(r, !deuxEffectifs, {ColGroupeEff, 42, {"FicListeClasseHintEffectif"}});
  lcgAjouter(r, c.GestionNiveauClasse, {ColGroupeNiv, 42, {"FicListeGroupeHintNiveau"}});
  lcgAjouter(r, true, {ColGroupeOcc, 42, {"FicListeGroupeHintOccupation"}});
  lcgAjouter(r, true, {ColGroupeCalendrier, 42, {"FicListeGroupeHintCalendrier"}});
  lcgAjouter(r, c.ContratGroupes, {ColGroupeContrat, 42, {"FicListeGroupeHintContrat"}});
  lcgAjouter(r, true, {ColGroupePublicationImp, 42, {"FicListeRessourceHintPublicationImp"}});
  return r;
}

std::string TexteTitreColonne(const TColonneListeMembre& colonne) {
  std::string t;
  for (std::size_t i = 0; i < colonne.Titre.size(); ++i) {
    if (i > 0) t += ' ';
    if (!colonne.Titre[i].empty()) t += TraduireOuCle(colonne.Titre[i]);
  }
  return t;
}

std::uint8_t CritereTriClasses(std::uint8_t critere, bool pasDUneHeure) {
  return pasDUneHeure && critere == ColClasseTrouDemiHeure ? ColClasseNom : critere;
}

void EffacerColonneDemiHeure(ICatalogueColonnes& catalogue, std::uint8_t groupe) {
  lcgEcrireOptions(catalogue, groupe, "ColClasseTrouDemiHeure", [](std::uint8_t) { return std::uint8_t{0}; });
}

std::optional<bool> DemiPensionAutorisee(bool affichageServicesAnnuel, std::uint8_t groupe, bool demiPension,
                                         bool statistiques) {
  if (affichageServicesAnnuel || groupe == 6 || groupe == 8 || groupe == 9) return std::nullopt;
  return demiPension && !statistiques;
}

void AutoriserColonneDemiPension(ICatalogueColonnes& catalogue, std::uint8_t groupe, bool autorisee) {
  lcgEcrireOptions(catalogue, groupe, "ColClasseDP", [autorisee](std::uint8_t o) {
    o = static_cast<std::uint8_t>(o | OptionColonneAffichee);
    return autorisee ? static_cast<std::uint8_t>(o | OptionColonneAffichable)
                     : static_cast<std::uint8_t>(o & ~OptionColonneAffichable);
  });
}

bool DeplacementClasseAutorise(int lignesSelectionnees, bool dejaEnDeplacement, bool consultation, bool ligneClasse) {
  return lignesSelectionnees == 1 && !dejaEnDeplacement && !consultation && ligneClasse;
}

const char* AideBoutonComposantes(bool affichees) { return affichees ? "EcranPriMasquerParties" : "EcranPriAfficherParties"; }

const char* AideBoutonStatistiques(bool statistiques) {
  return statistiques ? "EcranPriAffichageStat" : "EcranPriAffichageCaract";
}

const char* TitreListeClasses(bool longTitre, bool deployee) {
  if (longTitre) return deployee ? "FicListeClasseTitreLongDeployee" : "FicListeClasseTitreLongNonDeployee";
  return deployee ? "FicListeClasseTitreDeployee" : "FicListeClasseTitre";
}

const char* TitreListeGroupes(bool longTitre, bool deployee) {
  if (longTitre) return deployee ? "FicListeGroupeTitreLongDeployee" : "FicListeGroupeTitreLongNonDeployee";
  return deployee ? "FicListeGroupeTitreDeployee" : "FicListeGroupeTitre";
}

}  // namespace brevanor
