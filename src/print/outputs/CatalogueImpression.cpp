#include "print/outputs/CatalogueImpression.h"

#include <utility>
#include <vector>

namespace brevanor {

namespace {

// clang-format off
constexpr TEntreeCatalogueImpression catalogueImpression[] = {
    {"PRER", {"MAT", "LISTE"}, "ListeMatiere", "TFicheImpStructureMatiereListe"},
    {"PRER", {"PROF", "LISTE"}, "StructureProfesseurListe", "TFicheImpStructureProfesseurListe"},
    {"PRER", {"MEF", "LISTE"}, "StructureMEFListe", "TFicheImpStructureMEFListe"},
    {"PRER", {"MEF", "SERV"}, "StructureMEFServices", "TFicheImpStructureMEFServices"},
    {"PRER", {"CLASSEPREV", "SERV"}, "StructureClassesPRVServices", "TFicheImpStructureClassesPRVServices"},
    {"PRER", {"CLASSEPREV", "TAB"}, "RepartitionClassePrev", "TFicheImpRepartitionClassePrev"},
    {"PRER", {"BPREV", "PREV"}, "StructurePRV", "TFicheImpStructurePRV"},
    {"PRER", {"BPREV", "RECAP"}, "CoutStructurePRV", "TFicheImpCoutStructurePRV"},
    {"PRER", {"TRMD", "TRMD"}, "StructureTRMDListe", "TFicheImpStructureTRMDListe"},
    {"PRER", {"SPC", "SERV"}, "PreparationServiceClasse", "TFicheImpPreparationServiceClasse"},
    {"PRER", {"SPC", "RECAP"}, "PreparationRecapitulatifServiceClasse", "TFicheImpPreparationRecapitulatifServiceClasse"},
    {"PRER", {"ALIGN", "SERV"}, "PreparationAlignement", "TFicheImpPreparationAlignement"},
    {"PRER", {"ALIGN", "PROF"}, "PreparationAlignement", "TFicheImpPreparationAlignement"},
    {"ZOKANNUEL", {"MAT", "LISTE"}, "ListeMatiere", "TFicheImpStructureMatiereListe"},
    {"ZOKANNUEL", {"MAT", "PLANNING"}, "PlanningParJourMatiere", "TFicheImpressionPlanning"},
    {"ZOKANNUEL", {"MAT", "CONT"}, "RessourceMatiereContraintes", "TFicheImpRessourceMatiereContraintes"},
    {"ZOKANNUEL", {"MAT", "POIDS"}, "RessourceMatierePoids", "TFicheImpRessourceMatierePoids"},
    {"ZOKANNUEL", {"PROF", "LISTE"}, "RessourceProfesseurListe", "TFicheImpRessourceProfesseurListe"},
    {"ZOKANNUEL", {"PROF", "FICHE"}, "ProfesseurFicheIdent", "TFicheImpProfesseurFicheIdent"},
    {"ZOKANNUEL", {"PROF", "COURS"}, "RessourceProfesseurCours", "TFicheImpRessourceProfesseurCours"},
    {"ZOKANNUEL", {"PROF", "SERV"}, "ServiceProfesseur", "TFicheImpServiceProfesseur"},
    {"ZOKANNUEL", {"PROF", "SERVS"}, "VSProfesseurFicheIdent", "TFicheImpVSProfesseurFicheIdent"},
    {"ZOKANNUEL", {"PROF", "INDISPO"}, "ProfesseurIndisponibilite", "TFicheImpressionIndisponibilite"},
    {"ZOKANNUEL", {"PROF", "ZOK"}, "ZOKProfesseur", "TFicheImpressionEmploi"},
    {"ZOKANNUEL", {"PROF", "PLANNING"}, "PlanningParJourProfesseur", "TFicheImpressionPlanning"},
    {"ZOKANNUEL", {"PROF", "POLE"}, "PlanningParJourPoleDisciplinaire", "TFicheImpressionPlanningPoleDisciplinaire"},
    {"ZOKANNUEL", {"PROF", "GROUPE"}, "GroupeEtComposanteProf", "TFicheImpGroupeEtComposante"},
    {"ZOKANNUEL", {"CLA", "LISTE"}, "RessourceClasseListe", "TFicheImpRessourceClasseListe"},
    {"ZOKANNUEL", {"CLA", "INDISPO"}, "ClasseIndisponibilite", "TFicheImpressionIndisponibilite"},
    {"ZOKANNUEL", {"CLA", "COURS"}, "RessourceClasseCours", "TFicheImpRessourceClasseCours"},
    {"ZOKANNUEL", {"CLA", "SERV"}, "ServiceClasse", "TFicheImpServiceClasse"},
    {"ZOKANNUEL", {"CLA", "ZOK"}, "ZOKClasse", "TFicheImpressionEmploi"},
    {"ZOKANNUEL", {"CLA", "PLANNING"}, "PlanningParJourClasse", "TFicheImpressionPlanning"},
    {"ZOKANNUEL", {"CLA", "CONT"}, "RessourceClasseContraintes", "TFicheImpRessourceClasseContraintes"},
    {"ZOKANNUEL", {"CLA", "EQUIPEP"}, "ZOKClassesEquipePedagogique", "TFicheImpZOKClassesEquipePedagogique"},
    {"ZOKANNUEL", {"CLA", "GROUPE"}, "GroupeEtComposanteClasse", "TFicheImpGroupeEtComposante"},
    {"ZOKANNUEL", {"CLA", "LIENSENTREPARTIES"}, "RessourceClasseLien", "TFicheImpRessourceClasseLien"},
    {"ZOKANNUEL", {"CLA", "ELEVE"}, "Eleves", "TFicheImpEleves"},
    {"ZOKANNUEL", {"ELEVE", "LISTE"}, "RessourceEleveListe", "TFicheImpRessourceEleveListe"},
    {"ZOKANNUEL", {"ELEVE", "FICHE"}, "InfosEleveIdent", "TFicheImpInfosEleveIdent"},
    {"ZOKANNUEL", {"ELEVE", "ZOK"}, "ZOKEleve ", "TFicheImpressionEmploi"},
    {"ZOKANNUEL", {"ELEVE", "RESP"}, "ResponsableFicheIdent", "TFicheImpResponsableFicheIdent"},
    {"ZOKANNUEL", {"GROUPE", "LISTE"}, "RessourceGroupeListe", "TFicheImpRessourceGroupeListe"},
    {"ZOKANNUEL", {"GROUPE", "INDISPO"}, "GroupeIndisponibilite", "TFicheImpressionIndisponibilite"},
    {"ZOKANNUEL", {"GROUPE", "COURS"}, "RessourceGroupeCours", "TFicheImpRessourceGroupeCours"},
    {"ZOKANNUEL", {"GROUPE", "ZOK"}, "ZOKGroupe", "TFicheImpressionEmploi"},
    {"ZOKANNUEL", {"GROUPE", "PARTIE"}, "RessourceGroupeComposante", "TFicheImpRessourceGroupeComposante"},
    {"ZOKANNUEL", {"GROUPE", "ELEVE"}, "Eleves", "TFicheImpEleves"},
    {"ZOKANNUEL", {"SALLE", "INDISPO"}, "SalleIndisponibilite", "TFicheImpressionIndisponibilite"},
    {"ZOKANNUEL", {"SALLE", "ZOK"}, "ZOKSalle", "TFicheImpressionEmploi"},
    {"ZOKANNUEL", {"SALLE", "PLANNING"}, "PlanningParJourSalle", "TFicheImpressionPlanning"},
    {"ZOKANNUEL", {"SALLE", "LISTE"}, "RessourceSalleListe", "TFicheImpRessourceSalleListe"},
    {"ZOKANNUEL", {"COURS", "LISTE"}, "RessourceCoursListe", "TFicheImpRessourceCoursListe"},
    {"ZOKANNUEL", {"COURS", "ZOK"}, "AucunePropriete", "TFicheImpressionEmploi"},
    {"ZOKANNUEL", {"COURS", "PLANNING"}, "PlanningParJourGeneral", "TFicheImpressionPlanning"},
    {"ZOKANNUEL", {"REPAR", "PROF"}, "RepartitionParProfesseur", "TFicheImpRepartitionParProfesseur"},
    {"ZOKANNUEL", {"REPAR", "DISCIPLINE"}, "RepartitionConsommationDiscipline", "TFicheImpRepartitionConsommationDiscipline"},
    {"ZOKANNUEL", {"REPAR", "LIBRE"}, "RepartitionEquipePedagogique", "TFicheImpRepartitionEquipePedagogique"},
    {"QUOTI", {"MAT", "BILANZOK"}, "BilanZOK", "TFicheImpBilanZOK"},
    {"QUOTI", {"PROF", "GRILLE"}, "AbsencesProfesseursListe", "TFicheImpListeAbsences"},
    {"QUOTI", {"PROF", "LISTE"}, "AbsencesProfesseursListe", "TFicheImpListeAbsences"},
    {"QUOTI", {"PROF", "REMP"}, "RecapitulatifRemplacement", "TFicheImpRecapitulatifRemplacement"},
    {"QUOTI", {"PROF", "CNASS"}, "AbsencesProfesseursCoursNonAssures", "TFicheImpCoursNonAssures"},
    {"QUOTI", {"PROF", "MOTIFSABSENCE"}, "AbsencesProfesseursRecapCoursNonAssures", "TFicheImpRecapitulatifCoursNonAssures"},
    {"QUOTI", {"PROF", "ZOKACTUALISE"}, "ZOKParSemaineProfesseur", "TFicheImpressionEmploi"},
    {"QUOTI", {"PROF", "PLANNINGSEMAINE"}, "PlanningParSemaineProfesseur", "TFicheImpressionPlanningParSemaine"},
    {"QUOTI", {"PROF", "COURSMODIFIES"}, "ModificationZOKProfesseur", "TFicheImpModificationZOK"},
    {"QUOTI", {"PROF", "ETATDEBUTCOURS"}, "EtatDebutCours", "TFicheImpEtatDebutCours"},
    {"QUOTI", {"PROF", "BILANZOK"}, "BilanZOK", "TFicheImpBilanZOK"},
    {"QUOTI", {"CLA", "GRILLE"}, "AbsencesClassesListe", "TFicheImpListeAbsences"},
    {"QUOTI", {"CLA", "LISTE"}, "AbsencesClassesListe", "TFicheImpListeAbsences"},
    {"QUOTI", {"CLA", "CNASS"}, "AbsencesClassesCoursNonAssures", "TFicheImpCoursNonAssures"},
    {"QUOTI", {"CLA", "MOTIFSABSENCE"}, "AbsencesClassesRecapCoursNonAssures", "TFicheImpRecapitulatifCoursNonAssures"},
    {"QUOTI", {"CLA", "ZOKACTUALISE"}, "ZOKParSemaineClasse", "TFicheImpressionEmploi"},
    {"QUOTI", {"CLA", "PLANNINGSEMAINE"}, "PlanningParSemaineClasse", "TFicheImpressionPlanningParSemaine"},
    {"QUOTI", {"CLA", "COURSMODIFIES"}, "ModificationZOKClasse", "TFicheImpModificationZOK"},
    {"QUOTI", {"CLA", "ETATDEBUTCOURS"}, "EtatDebutCoursClasse", "TFicheImpEtatDebutCours"},
    {"QUOTI", {"CLA", "PERMANENCE"}, "ZOKPermanenceClasse", "TFicheImpressionEmploiPermanence"},
    {"QUOTI", {"CLA", "BILANZOK"}, "BilanZOK", "TFicheImpBilanZOK"},
    {"QUOTI", {"CLA", "PLANNING"}, "PermanenceJournaliere", "TFicheImpressionPermanenceJournaliere"},
    {"QUOTI", {"GROUPE", "ZOKACTUALISE"}, "ZOKParSemaineGroupe", "TFicheImpressionEmploi"},
    {"QUOTI", {"ELEVE", "ZOKACTUALISE"}, "ZOKParSemaineEleve ", "TFicheImpressionEmploi"},
    {"QUOTI", {"ELEVE", "PERMANENCE"}, "ZOKPermanenceEleve", "TFicheImpressionEmploiPermanence"},
    {"QUOTI", {"SALLE", "ZOKACTUALISE"}, "ZOKParSemaineSalle", "TFicheImpressionEmploi"},
    {"QUOTI", {"SALLE", "PLANNINGSEMAINE"}, "PlanningParSemaineSalle", "TFicheImpressionPlanningParSemaine"},
    {"QUOTI", {"SALLE", "COURSMODIFIES"}, "ModificationZOKSalle", "TFicheImpModificationZOK"},
    {"QUOTI", {"COURS", "CNASS"}, "AbsencesCoursNonAssures", "TFicheImpAbsencesCoursNonAssures"},
    {"QUOTI", {"COURS", "MOTIFSABSENCE"}, "AbsencesCoursRecapCoursNonAssures", "TFicheImpRecapitulatifCoursNonAssures"},
    {"QUOTI", {"COURS", "COURSMODIFIES"}, "ModificationZOKCours", "TFicheImpModificationZOK"},
    {"QUOTI", {"STAT", "LISTE"}, "AbsenceStatistique", "TFicheImpAbsenceStatistique"},
    {"QUOTI", {"STAT", "TAB"}, "StatDEP", "TFicheImpStatDEP"},
    {"RENC", {"RESP", "FICHE"}, "ResponsableFicheRencontre", "TFicheImpResponsableFicheRencontre"},
    {"RENC", {"RESP", "DESI"}, "DesiderataResponsables", "TFicheImpDesiderataParentsEleves"},
    {"RENC", {"RESP", "COURS"}, "ListeRencontreParentsProfesseur", "TFicheImpListeRencontreParentsProfesseur"},
    {"RENC", {"RESP", "ZOK"}, "GrilleRencontreParentsEleves", "TFicheImpGrilleRencontre"},
    {"RENC", {"ELEVE", "FICHE"}, "InfosEleveIdent", "TFicheImpInfosEleveIdent"},
    {"RENC", {"ELEVE", "DESI"}, "DesiderataParentsEleves", "TFicheImpDesiderataParentsEleves"},
    {"RENC", {"ELEVE", "COURS"}, "ListeRencontreParentsProfesseur", "TFicheImpListeRencontreParentsProfesseur"},
    {"RENC", {"ELEVE", "ZOK"}, "GrilleRencontreParentsEleves", "TFicheImpGrilleRencontre"},
    {"RENC", {"PROF", "FICHE"}, "RencontreListeProfesseur", "TFicheImpRencontreListeProfesseur"},
    {"RENC", {"PROF", "DESI"}, "DesiderataProfesseur", "TFicheImpDesiderataProfesseur"},
    {"RENC", {"PROF", "COURS"}, "ListeRencontreParentsProfesseur", "TFicheImpListeRencontreParentsProfesseur"},
    {"RENC", {"PROF", "ZOK"}, "GrilleRencontreProfesseur", "TFicheImpGrilleRencontre"},
    {"RENC", {"RENC", "LISTE"}, "ListeRencontre", "TFicheImpListeRencontre"},
    {"RENC", {"RENC", "PLANNING"}, "PlanningRencontre", "TFicheImpPlanningRencontre"},
    {"CONS", {"CONS", "LISTE"}, "ConseilsListeSessionEtConseil", "TFicheImpConseilsListeSessionEtConseil"},
    {"CONS", {"CONS", "CNASS"}, "ConseilCoursNonAssures", "TFicheImpConseilCoursNonAssures"},
    {"CONS", {"CONS", "PLANNING"}, "ConseilsPlanningGeneral", "TFicheImpressionEmploiConseils"},
    {"CONS", {"PROF", "LISTE"}, "ConseilParticipantProfesseur", "TFicheImpConseilAutreParticipant"},
    {"CONS", {"PROF", "PLANNING"}, "ConseilParticipantProfesseurPlanning", "TFicheImpressionEmploiConseils"},
    {"CONS", {"PERSONNEL", "LISTE"}, "ConseilParticipantPersonnel", "TFicheImpConseilAutreParticipant"},
    {"CONS", {"PERSONNEL", "PLANNING"}, "ConseilParticipantPersonnelPlanning", "TFicheImpressionEmploiConseils"},
    {"CONS", {"ELEVE", "LISTE"}, "ConseilParticipantEleve", "TFicheImpConseilAutreParticipant"},
    {"CONS", {"ELEVE", "PLANNING"}, "ConseilParticipantElevePlanning", "TFicheImpressionEmploiConseils"},
    {"CONS", {"RESP", "LISTE"}, "ConseilParticipantResponsable", "TFicheImpConseilAutreParticipant"},
    {"CONS", {"RESP", "PLANNING"}, "ConseilParticipantResponsablePlanning", "TFicheImpressionEmploiConseils"},
    {"COUR", {"LET", "LISTE"}, "ArchiveCourrier", "TFicheImpArchiveCourrier"},
    {"COUR", {"SMS", "LISTE"}, "SMSEnvoyes", "TFicheImpSMSEnvoyes"},
    {"IMPSP", {"MENU", "CALENDRIER"}, "Calendrier", "TFicheImpCalendrier"},
    {"IMPSP", {"ELEVE", "PERMANENCE"}, "PermanenceEleve", "TFicheImpPermanenceEleve"},
    {"IMPSP", {"PUBLIPOSTAGE", "ETIQUETTE"}, "EtiquettesPublipostage", "TFicheImpressionEtiquette"},
    {"PUBLIHTML", {"ZOKANNUEL", "PROF", "ZOK"}, "ZOKProfesseurHTML", "TFicheImpressionEmploi"},
    {"PUBLIHTML", {"ZOKANNUEL", "CLA", "ZOK"}, "ZOKClasseHTML", "TFicheImpressionEmploi"},
    {"PUBLIHTML", {"ZOKANNUEL", "ELEVE", "ZOK"}, "ZOKEleveHTML ", "TFicheImpressionEmploi"},
    {"PUBLIHTML", {"ZOKANNUEL", "GROUPE", "ZOK"}, "ZOKGroupeHTML", "TFicheImpressionEmploi"},
    {"PUBLIHTML", {"ZOKANNUEL", "SALLE", "ZOK"}, "ZOKSalleHTML", "TFicheImpressionEmploi"},
    {"PUBLIHTML", {"QUOTI", "PROF", "ZOKACTUALISE"}, "ZOKParSemaineProfesseurHTML", "TFicheImpressionEmploi"},
    {"PUBLIHTML", {"QUOTI", "CLA", "ZOKACTUALISE"}, "ZOKParSemaineClasseHTML", "TFicheImpressionEmploi"},
    {"PUBLIHTML", {"QUOTI", "ELEVE", "ZOKACTUALISE"}, "ZOKParSemaineEleveHTML ", "TFicheImpressionEmploi"},
    {"PUBLIHTML", {"QUOTI", "GROUPE", "ZOKACTUALISE"}, "ZOKParSemaineGroupeHTML", "TFicheImpressionEmploi"},
    {"PUBLIHTML", {"QUOTI", "SALLE", "ZOKACTUALISE"}, "ZOKParSemaineSalleHTML", "TFicheImpressionEmploi"},
    {"PUBLIHTML", {"CONS", "CONS", "PLANNING"}, "ConseilsPlanningGeneralHTML", "TFicheImpressionEmploiConseils"},
    {"IMPEXTERNE", {"EXPORT", "PROF"}, "ExportICALProfesseur", "TFicheExportICAL"},
    {"IMPEXTERNE", {"EXPORT", "ELEVE"}, "ExportICALEleve", "TFicheExportICAL"},
    {"IMPEXTERNE", {"EXPORT", "SALLE"}, "ExportICALSalle", "TFicheExportICAL"},
};
// clang-format on

}  // namespace

std::span<const TEntreeCatalogueImpression> EntreesCatalogueImpression() { return catalogueImpression; }

TCatalogueImpression::TCatalogueImpression(std::string dossierPDFParDefaut)
    : dossierDefaut_(std::move(dossierPDFParDefaut)), communes_(CreerPossede<TOptionsImpressionCommun>(dossierDefaut_)) {}

void TCatalogueImpression::Declarer(TDefinitionImpression& registre) {
  for (const TEntreeCatalogueImpression& e : catalogueImpression) {
    std::vector<std::string> chemin{std::string(e.Groupe)};
    for (std::string_view code : e.Codes)
      if (!code.empty()) chemin.emplace_back(code);
    registre.DeclarerImpression(std::string(e.Classe), chemin, std::string(e.Nom));
  }
}

void TCatalogueImpression::EcrireProprietesCommunes(TProprietes& sac) { communes_->EcrireProprietes(sac); }

void TCatalogueImpression::LireProprietesCommunes(const TProprietes& sac) { communes_->LireProprietes(sac); }

// In place: the dialogs and targets that hold the options keep a valid object.
void TCatalogueImpression::ViderProprietesCommunes() {
  communes_->DestinatairesAutres->Vider();
  communes_->RepertoirePDF = dossierDefaut_;
  communes_->PublipostageAvecEtiquettes = false;
}

TCatalogueImpression* CatalogueDuRegistre(TDefinitionImpression& registre) {
  auto* produit = dynamic_cast<TDefinitionImpressionClientZOK*>(&registre);
  return produit != nullptr ? dynamic_cast<TCatalogueImpression*>(produit->Catalogue()) : nullptr;
}

}  // namespace brevanor
