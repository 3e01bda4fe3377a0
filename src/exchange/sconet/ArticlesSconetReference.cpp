#include "exchange/sconet/ArticlesSconetReference.h"

#include "exchange/administration/LecteurDbXML.h"
#include "kernel/Champs.h"

namespace brevanor {

namespace {

constexpr TNoeudSconet noeudsAcademieSconet[] = {
    {"ETABLISSEMENTS", NDX_Conteneur, sconet::ClasseDe<TArticleDbSconetBEEEtabmtEtablissement>()}};

}  // namespace

BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEParametres, nullptr)
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEGeoPaysNationalite, "PAYS_NATIONALITE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEGeoDepartement, "DEPARTEMENT")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEGeoCommune, "COMMUNE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEECommunUAJ, nullptr)
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEECommunAnneeScolaire, nullptr)
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEECommunPeriodePedagogique, "PERIODE_PEDAGOGIQUE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEECommunCalendrierFermeture, "CALENDRIER_FERMETURE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencMEF, "MEF")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencMatiere, "MATIERE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencProgramme, "PROGRAMME")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencOptionObligatoire, "OPTION_OBLIGATOIRE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencModaliteElection, "MODALITE_ELECTION")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencRegime, "REGIME")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencLienParente, "LIEN_PARENTE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencBourse, "BOURSE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencProfession, "PROFESSION")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencSituationEmploi, "SITUATION_EMPLOI")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencPCSSituation, "PCS_SITUATION")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencProvenance, "PROVENANCE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencMotifSortie, "MOTIF_SORTIE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencStatutEleve, "STATUT_ELEVE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencContrat, "CONTRAT")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEENomencTypeEtablissement, "TYPE_ETABLISSEMENT")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEtabmtAcademie, "ACADEMIE", noeudsAcademieSconet)
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEtabmtEtablissement, "ETABLISSEMENT")

void TArticleDbSconetBEEParametres::AffecterRacine(const std::string& racine) {
  SetString(Champ("NoeudRacineParam"), racine);
}

TErreurStatut* TArticleDbSconetBEEEtabmtEtablissement::LierParent() {
  if (Parent != nullptr && Parent->Classe().HeriteDe(TArticleDbSconetBEEEtabmtAcademie::ClasseStatique()))
    SetInteger(Champ("NumeroAcademie"), Parent->Numero());
  return nullptr;
}

}  // namespace brevanor
