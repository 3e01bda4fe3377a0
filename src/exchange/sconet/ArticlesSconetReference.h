#pragma once
// The SCONET record kinds of the PARAMETRES block that opens every file and of the four
// reference files: geography ("BEE_GEOGRAPHIQUE"), the school's common data ("BEE_COMMUN"),
// the nomenclatures ("BEE_NOMENCLATURES") and the establishments ("BEE_ETABLISSEMENTS").
// A code refers only to records already read: the files are read geography first.
#include <array>

#include "exchange/sconet/ArticlesSconet.h"

namespace brevanor {

// One record per file read; its root element name tells from which file it comes.
class TArticleDbSconetBEEParametres : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEParametres)

 public:
  static constexpr std::array Champs{sconet::NonLu("NoeudRacineParam"), sconet::Texte("UAJ", "ParametresUAJ"),
                                     sconet::Date("ANNEE_SCOLAIRE", "ParametresAnneeScolaire"),
                                     sconet::Date("DATE_EXPORT", "ParametresDateExport"),
                                     sconet::Date("HORODATAGE", "ParametresHorodatage")};
  void AffecterRacine(const std::string& racine) override;
};

// --- Geography ------------------------------------------------------------------------

class TArticleDbSconetBEEGeoPaysNationalite : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEGeoPaysNationalite)

 public:
  static constexpr auto Champs = sconet::CodeEtLibelles(sconet::Cle("CODE_PAYS", "CodePays", "PaysParCode"));
};

class TArticleDbSconetBEEGeoDepartement : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEGeoDepartement)

 public:
  static constexpr std::array Champs{
      sconet::Cle("CODE_DEPARTEMENT_INSEE", "CodeDepartementInsee", "DepartementParCodeInsee"),
      sconet::Texte("CODE_DEPARTEMENT_MEN", "CodeDepartementMen"), sconet::Texte("CODE_ACADEMIE", "CodeAcademie"),
      sconet::Texte("LIBELLE_LONG", "LibelleLong")};
};

class TArticleDbSconetBEEGeoCommune : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEGeoCommune)

 public:
  static constexpr std::array Champs{
      sconet::Cle("CODE_COMMUNE_INSEE", "CodeCommuneInsee", "CommuneParCodeInsee"),
      sconet::Texte("CODE_DEPARTEMENT_INSEE", "CodeDepartementInsee"), sconet::Texte("LIBELLE_LONG", "LibelleLong")};
};

// --- The school's common data -----------------------------------------------------------

// The school (met only nested).
class TArticleDbSconetBEECommunUAJ : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEECommunUAJ)

 public:
  static constexpr std::array Champs{
      sconet::Texte("ETAB_UAJ_ID", "EtabUAJId"),
      sconet::Texte("NUM_SIREN", "NumSiren"),
      sconet::Texte("DENOM_PRINC", "DenomPrinc"),
      sconet::Texte("DENOM_COMPL", "DenomCompl"),
      sconet::Texte("NOM_RESP", "NomResp"),
      sconet::Texte("QUAL_RESP", "QualResp"),
      sconet::Texte("LIGNE1_ADRESSE", "Ligne1Adresse"),
      sconet::Texte("LIGNE2_ADRESSE", "Ligne2Adresse"),
      sconet::Texte("LIGNE3_ADRESSE", "Ligne3Adresse"),
      sconet::Texte("LIGNE4_ADRESSE", "Ligne4Adresse"),
      sconet::Texte("BOITE_POST", "BoitePost"),
      sconet::Texte("COMMUNE_ETRANGERE", "CommuneEtrangere"),
      sconet::Texte("TELEPHONE", "Telephone"),
      sconet::Texte("TELECOPIE", "Telecopie"),
      sconet::Texte("MEL_1", "Mel1"),
      sconet::Texte("MEL_2", "Mel2"),
      sconet::Texte("CODE_TYPE_ETAB", "CodeTypeEtab"),
      sconet::Texte("SECTEUR_CODE", "SecteurCode"),
      sconet::Texte("CODE_POSTAL", "CodePostal"),
      BV_SCONET_REFERENCE("CODE_COMMUNE_INSEE", "CommuneInsee", TArticleDbSconetBEEGeoCommune, StatutAvertissementAffiche),
      BV_SCONET_REFERENCE("CODE_PAYS", "Pays", TArticleDbSconetBEEGeoPaysNationalite, StatutAvertissementAffiche)};
};

// The school year's dates (met only nested).
class TArticleDbSconetBEECommunAnneeScolaire : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEECommunAnneeScolaire)

 public:
  static constexpr std::array Champs{
      sconet::Date("DATE_DEBUT_ELEVE", "DateDebutEleve"), sconet::Date("DATE_FIN_ELEVE", "DateFinEleve"),
      sconet::Date("DATE_DEBUT_PROF", "DateDebutProf"), sconet::Date("DATE_FIN_PROF", "DateFinProf")};
};

class TArticleDbSconetBEECommunPeriodePedagogique : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEECommunPeriodePedagogique)

 public:
  static constexpr std::array Champs{
      sconet::Texte("CODE_PERIODE", "CodePeriode"),     sconet::Date("DATE_DEBUT", "DateDebut"),
      sconet::Date("DATE_FIN", "DateFin"),              sconet::Texte("LL_PERIODE", "LLPeriode"),
      sconet::Texte("LL_ORIENTATION", "LLOrientation"), sconet::Texte("INDICE", "Indice"),
      sconet::Texte("CODE_TYPE_PERIODE", "CodeTypePeriode")};
};

class TArticleDbSconetBEECommunCalendrierFermeture : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEECommunCalendrierFermeture)

 public:
  static constexpr std::array Champs{
      sconet::Texte("LC_MOTIF", "MotifLibelleCourt"), sconet::Texte("LL_MOTIF", "MotifLibelleLong"),
      sconet::Date("DATE_DEBUT", "DateDebut"), sconet::Date("DATE_FIN", "DateFin"),
      sconet::Texte("LL_FERMETURE", "LibelleFermeture")};
};

// --- Nomenclatures --------------------------------------------------------------------

class TArticleDbSconetBEENomencMEF : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEENomencMEF)

 public:
  static constexpr std::array Champs{
      sconet::Cle("CODE_MEF", "CodeMEF", "MEFParCode"),
      sconet::Texte("FORMATION", "Formation"),
      sconet::Texte("SPECIALITE", "Specialite"),
      sconet::Texte("LIBELLE_LONG", "LibelleLong"),
      sconet::Texte("LIBELLE_EDITION", "LibelleEdition"),
      sconet::Texte("STATUT_MEF", "StatutMEF"),
      sconet::Texte("MEF_RATTACHEMENT", "MEFRattachement"),
      sconet::Texte("CODE_MEFSTAT", "CodeMEFStat"),
      sconet::Texte("NB_OPT_OBLIG", "NbOptOblig"),
      sconet::Texte("NB_OPT_MINI", "NbOptMini"),
      sconet::Texte("RENFORCEMENT_LANGUES", "RenforcementLangues"),
      sconet::Texte("INSCRIPTION_ETAB", "InscriptionEtab"),
      sconet::Texte("MEF_ORIGINE", "MEFOrigine"),
      sconet::Date("DATE_OUVERTURE", "DateOuverture"),
      sconet::Date("DATE_FERMETURE", "DateFermeture")};
};

class TArticleDbSconetBEENomencMatiere : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEENomencMatiere)

 public:
  static constexpr std::array Champs{
      sconet::Cle("CODE_MATIERE", "CodeMatiere", "MatiereParCode"), sconet::TexteEpure("CODE_GESTION", "CodeGestion"),
      sconet::TexteEpure("LIBELLE_COURT", "LibelleCourt"),          sconet::Texte("LIBELLE_LONG", "LibelleLong"),
      sconet::Texte("LIBELLE_EDITION", "LibelleEdition"),           sconet::Texte("MATIERE_ETP", "MatiereETP")};
};

// The hours of a subject in a MEF.
class TArticleDbSconetBEENomencProgramme : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEENomencProgramme)

 public:
  static constexpr std::array Champs{
      BV_SCONET_REFERENCE("CODE_MEF", "MEF", TArticleDbSconetBEENomencMEF, StatutErreurAffichee),
      BV_SCONET_REFERENCE("CODE_MATIERE", "Matiere", TArticleDbSconetBEENomencMatiere, StatutErreurAffichee),
      sconet::Texte("CODE_MODALITE_ELECT", "CodeModaliteElection"), sconet::Reel("HORAIRE", "Horaire")};
};

// Codes kept as texts.
class TArticleDbSconetBEENomencOptionObligatoire : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEENomencOptionObligatoire)

 public:
  static constexpr std::array Champs{sconet::Texte("CODE_MEF", "CodeMEF"), sconet::Texte("CODE_MATIERE", "CodeMatiere"),
                                     sconet::Texte("RANG_OPTION", "RangOption")};
};

class TArticleDbSconetBEENomencModaliteElection : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEENomencModaliteElection)

 public:
  static constexpr auto Champs =
      sconet::CodeEtLibelles(sconet::Cle("CODE_MODALITE_ELECT", "CodeModaliteElect", "ModaliteParCodeParCode"));
};

class TArticleDbSconetBEENomencRegime : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEENomencRegime)

 public:
  static constexpr auto Champs = sconet::CodeEtLibelles(sconet::CleEpuree("CODE_REGIME", "CodeRegime", "RegimeParCode"));
};

class TArticleDbSconetBEENomencLienParente : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEENomencLienParente)

 public:
  static constexpr auto Champs = sconet::CodeEtLibelles(sconet::Cle("CODE_PARENTE", "CodeParente", "ParenteParCode"));
};

class TArticleDbSconetBEENomencBourse : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEENomencBourse)

 public:
  static constexpr auto Champs = sconet::CodeEtLibelles(sconet::Cle("CODE_BOURSE", "CodeBourse", "BourseParCode"),
                                                        sconet::Texte("BOURSE_NATIONALE", "BourseNationale"));
};

class TArticleDbSconetBEENomencProfession : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEENomencProfession)

 public:
  static constexpr auto Champs =
      sconet::CodeEtLibelles(sconet::Cle("CODE_PROFESSION", "CodeProfession", "ProfessionParCode"));
};

class TArticleDbSconetBEENomencSituationEmploi : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEENomencSituationEmploi)

 public:
  static constexpr auto Champs =
      sconet::CodeEtLibelles(sconet::Cle("CODE_SITUATION", "CodeSituation", "SituationParCode"),
                             sconet::Texte("TRANS_SITUATION", "TransSituation"));
};

// Which employment situations go with which profession.
class TArticleDbSconetBEENomencPCSSituation : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEENomencPCSSituation)

 public:
  static constexpr std::array Champs{
      BV_SCONET_REFERENCE("CODE_PROFESSION", "Profession", TArticleDbSconetBEENomencProfession, StatutErreurAffichee),
      BV_SCONET_REFERENCE("CODE_SITUATION", "Situation", TArticleDbSconetBEENomencSituationEmploi,
                          StatutErreurAffichee)};
};

class TArticleDbSconetBEENomencProvenance : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEENomencProvenance)

 public:
  static constexpr auto Champs =
      sconet::CodeEtLibelles(sconet::CleEpuree("CODE_PROVENANCE", "CodeProvenance", "ProvenanceParCode"));
};

class TArticleDbSconetBEENomencMotifSortie : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEENomencMotifSortie)

 public:
  static constexpr auto Champs =
      sconet::CodeEtLibelles(sconet::Cle("CODE_MOTIF_SORTIE", "CodeMotifSortie", "MotifSortieParCode"));
};

class TArticleDbSconetBEENomencStatutEleve : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEENomencStatutEleve)

 public:
  static constexpr auto Champs = sconet::CodeEtLibelles(sconet::Cle("CODE_STATUT", "CodeStatut", "StatutEleveParCode"));
};

class TArticleDbSconetBEENomencContrat : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEENomencContrat)

 public:
  static constexpr auto Champs = sconet::CodeEtLibelles(sconet::Cle("CODE_CONTRAT", "CodeContrat", "ContratParCode"));
};

class TArticleDbSconetBEENomencTypeEtablissement : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEENomencTypeEtablissement)

 public:
  static constexpr auto Champs =
      sconet::CodeEtLibelles(sconet::Cle("CODE_TYPE_ETAB", "CodeTypeEtab", "TypeEtabParCode"));
};

// --- Establishments ----------------------------------------------------------------------

// An academy, holding its own container of establishments.
class TArticleDbSconetBEEEtabmtAcademie : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEEtabmtAcademie)

 public:
  static constexpr std::array Champs{sconet::Texte("CODE_ACADEMIE", "CodeAcademie")};
};

// An establishment, read inside an academy or directly in the file.
class TArticleDbSconetBEEEtabmtEtablissement : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEEtabmtEtablissement)

 public:
  static constexpr std::array Champs{
      sconet::NonLu("NumeroAcademie", SS_Entier),
      sconet::Cle("CODE_RNE", "CodeRNE", "EtabParCode"),
      sconet::Texte("CODE_NATURE", "CodeNature"),
      sconet::Texte("CODE_TYPE_ETAB", "CodeTypeEtab"),
      sconet::Texte("CODE_SECTEUR", "CodeSecteur"),
      sconet::Texte("SIGLE", "Sigle"),
      sconet::Texte("CODE_PAYS", "CodePays"),
      sconet::Texte("DENOM_PRINC", "DenomPrinc"),
      sconet::Texte("DENOM_COMPL", "DenomCompl"),
      sconet::Texte("MINISTERE", "Ministere"),
      sconet::Texte("LIGNE1_ADRESSE", "Ligne1Adresse"),
      sconet::Texte("LIGNE2_ADRESSE", "Ligne2Adresse"),
      sconet::Texte("LIGNE3_ADRESSE", "Ligne3Adresse"),
      sconet::Texte("LIGNE4_ADRESSE", "Ligne4Adresse"),
      sconet::Texte("BOITE_POSTALE", "BoitePostale"),
      sconet::Texte("CODE_COMMUNE_INSEE", "CodeCommuneInsee"),
      sconet::Texte("CODE_POSTAL", "CodePostal"),
      sconet::Texte("COMMUNE_ETRANGERE", "CommuneEtrangere"),
      sconet::Date("DATE_OUVERTURE", "DateOuverture"),
      sconet::Date("DATE_FERMETURE", "DateFermeture"),
      sconet::Texte("MEL", "Mel"),
      sconet::Texte("TELEPHONE", "Telephone")};
  // Inside an academy: the number of the academy's record (MaxInt when it has none).
  [[nodiscard]] TErreurStatut* LierParent() override;
};

}  // namespace brevanor
