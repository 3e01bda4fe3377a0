#pragma once
// The SCONET record kinds of the files that carry people and class structures: the students
// ("BEE_ELEVES"), the guardians ("BEE_RESPONSABLES") and the structures ("BEE_STRUCTURES").
// Records link to each other by a code looked up in the key index of another kind, by nesting
// (a record read inside another one points at it), and, for addresses, at the end of each
// address element, which links the people already read to it: addresses follow the people in
// their files, and the students file is read before the guardians file.
#include <array>

#include "exchange/sconet/ArticlesSconetReference.h"

namespace brevanor {

namespace sconet {

// The fields of an address of students or of persons: its code (the key of that index), its
// lines, post box, foreign city, postcode, country, city, country's label, département and
// postal label.
constexpr std::array<TChampSconet, 13> ChampsAdresse(const char* index) {
  return {Cle("ADRESSE_ID", "AdresseId", index),
          Texte("LIGNE1_ADRESSE", "Ligne1Adresse"),
          Texte("LIGNE2_ADRESSE", "Ligne2Adresse"),
          Texte("LIGNE3_ADRESSE", "Ligne3Adresse"),
          Texte("LIGNE4_ADRESSE", "Ligne4Adresse"),
          Texte("BOITE_POSTALE", "BoitePostale"),
          Texte("COMMUNE_ETRANGERE", "CommuneEtrangere"),
          Texte("CODE_POSTAL", "CodePostal"),
          Texte("CODE_PAYS", "CodePays"),
          Texte("CODE_COMMUNE_INSEE", "CodeCommuneInsee"),
          Texte("LL_PAYS", "LLPays"),
          Texte("CODE_DEPARTEMENT", "CodeDepartement"),
          Texte("LIBELLE_POSTAL", "LibellePostal")};
}

}  // namespace sconet

// --- Students -------------------------------------------------------------------------

// The address of students; at its element's end, every student already read with its
// "ADRESSE_ID" points at it.
class TArticleDbSconetBEEEleveAdresse : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEEleveAdresse)

 public:
  static constexpr auto Champs = sconet::ChampsAdresse("AdresseElParCode");
  [[nodiscard]] TErreurStatut* Terminer() override;
};

class TArticleDbSconetBEEEleveEleve : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEEleveEleve)

 public:
  static constexpr std::array Champs{
      sconet::Cle("ELEVE_ID", "EleveId", "EleveParCode"),
      sconet::Texte("ELENOET", "Elenoet"),
      sconet::Texte("ID_NATIONAL", "IdNational"),
      sconet::Texte("ID_PRV_ELE", "IdPrv"),
      sconet::Texte("ID_ELEVE_ETAB", "IdEleveEtab"),
      sconet::Texte("NOM", "Nom"),
      sconet::Texte("PRENOM", "Prenom"),
      sconet::Texte("PRENOM2", "Prenom2"),
      sconet::Texte("PRENOM3", "Prenom3"),
      sconet::Date("DATE_NAISS", "DateNaiss"),
      sconet::Texte("DOUBLEMENT", "Doublement"),
      sconet::Texte("TEL_PROFESSIONNEL", "TelProfessionnel"),
      BV_SCONET_REFERENCE("CODE_PAYS", "Pays", TArticleDbSconetBEEGeoPaysNationalite, StatutAvertissementAffiche),
      sconet::Texte("ACCEPTE_SMS", "AccepteSMS"),
      sconet::Date("DATE_MODIFICATION", "DateModification"),
      sconet::Date("DATE_SORTIE", "DateSortie"),
      sconet::Texte("MEL", "Mel"),
      BV_SCONET_REFERENCE_EPUREE("CODE_REGIME", "Regime", TArticleDbSconetBEENomencRegime, StatutAvertissementAffiche),
      sconet::Date("DATE_ENTREE", "DateEntree"),
      sconet::Texte("VILLE_NAISS", "VilleNaissance"),
      sconet::Indexe("ADRESSE_ID", "AdresseId", "EleveParAdresseId"),
      BV_SCONET_LIEN("Adresse", TArticleDbSconetBEEEleveAdresse),
      BV_SCONET_REFERENCE("CODE_MOTIF_SORTIE", "MotifSortie", TArticleDbSconetBEENomencMotifSortie,
                          StatutAvertissementAffiche),
      sconet::Texte("TEL_PERSONNEL", "TelPersonnel"),
      sconet::Texte("CODE_SEXE", "CodeSexe"),
      sconet::Texte("TEL_PORTABLE", "TelPortable"),
      BV_SCONET_REFERENCE("CODE_PAYS_NAT", "PaysNat", TArticleDbSconetBEEGeoPaysNationalite, StatutAvertissementAffiche),
      BV_SCONET_REFERENCE("CODE_MEF", "MEF", TArticleDbSconetBEENomencMEF, StatutAvertissementAffiche),
      BV_SCONET_REFERENCE("CODE_DEPARTEMENT_NAISS", "DepartementNaiss", TArticleDbSconetBEEGeoDepartement,
                          StatutAvertissementAffiche),
      BV_SCONET_REFERENCE("CODE_COMMUNE_INSEE_NAISS", "CommuneNaiss", TArticleDbSconetBEEGeoCommune,
                          StatutAvertissementAffiche),
      sconet::Texte("ADHESION_TRANSPORT", "AdhesionTransport"),
      // Trimmed before the look-up, as the regime code: the provenance codes are stored trimmed.
      BV_SCONET_REFERENCE_EPUREE("CODE_PROVENANCE", "Provenance", TArticleDbSconetBEENomencProvenance,
                                 StatutAvertissementAffiche)};
};

// The student's schooling of the previous year (met only nested in a student).
class TArticleDbSconetBEEEleveScolariteAnDernier : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEEleveScolariteAnDernier)

 public:
  static constexpr std::array Champs{
      BV_SCONET_LIEN("Eleve", TArticleDbSconetBEEEleveEleve),
      BV_SCONET_REFERENCE("CODE_MEF", "MEF", TArticleDbSconetBEENomencMEF, StatutAvertissementAffiche),
      sconet::Texte("CODE_STRUCTURE", "CodeStructure"),
      sconet::Texte("CODE_RNE", "CodeRNE"),
      sconet::Texte("CODE_NATURE", "CodeNature"),
      sconet::Texte("SIGLE", "Sigle"),
      sconet::Texte("DENOM_PRINC", "DenomPrinc"),
      sconet::Texte("DENOM_COMPL", "DenomCompl"),
      sconet::Texte("LIGNE1_ADRESSE", "Ligne1Adresse"),
      sconet::Texte("LIGNE2_ADRESSE", "Ligne2Adresse"),
      sconet::Texte("LIGNE3_ADRESSE", "Ligne3Adresse"),
      sconet::Texte("LIGNE4_ADRESSE", "Ligne4Adresse"),
      sconet::Texte("BOITE_POSTALE", "BoitePostale"),
      sconet::Texte("COMMUNE_ETRANGERE", "CommuneEtrangere"),
      sconet::Texte("MEL", "Mel"),
      sconet::Texte("TELEPHONE", "Telephone"),
      sconet::Texte("CODE_COMMUNE_INSEE", "CodeCommuneInsee"),
      sconet::Texte("LL_COMMUNE_INSEE", "LLCommuneInsee")};
  // The enclosing student, when there is one.
  [[nodiscard]] TErreurStatut* LierParent() override;
};

// The options of one student: one nested record per "OPTIONS_ELEVE".
class TArticleDbSconetBEEEleveOption : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEEleveOption)

 public:
  static constexpr std::array Champs{sconet::Texte("ELEVE_ID", "EleveId"), sconet::Texte("ELENOET", "Elenoet")};
};

// One option of a student (met only nested in an option).
class TArticleDbSconetBEEEleveOptionEleve : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEEleveOptionEleve)

 public:
  static constexpr std::array Champs{
      BV_SCONET_LIEN("Eleve", TArticleDbSconetBEEEleveEleve), sconet::Texte("NUM_OPTION", "NumOption"),
      BV_SCONET_REFERENCE("CODE_MODALITE_ELECT", "ModaliteElect", TArticleDbSconetBEENomencModaliteElection,
                          StatutAvertissementAffiche),
      BV_SCONET_REFERENCE("CODE_MATIERE", "Matiere", TArticleDbSconetBEENomencMatiere, StatutAvertissementAffiche)};
  // The student of the enclosing option's "ELEVE_ID"; without one the record is refused
  // (68, "%s - Impossible de lier au parent"), after the warning of an unknown student.
  [[nodiscard]] TErreurStatut* LierParent() override;
};

// The classes and groups of one student: one nested record per "STRUCTURE".
class TArticleDbSconetBEEEleveStructuresEleve : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEEleveStructuresEleve)

 public:
  static constexpr std::array Champs{sconet::Texte("ELEVE_ID", "EleveId"), sconet::Texte("ELENOET", "Elenoet")};
};

// One class or group of a student (met only nested).
class TArticleDbSconetBEEEleveStructures : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEEleveStructures)

 public:
  static constexpr std::array Champs{
      BV_SCONET_LIEN("Eleve", TArticleDbSconetBEEEleveEleve, "IndexBEEEleveStructuresParNumeroEleve"),
      sconet::Texte("CODE_STRUCTURE", "CodeStructure"), sconet::Texte("TYPE_STRUCTURE", "TypeStructure")};
  // The student of the enclosing record's "ELEVE_ID"; an unknown one refuses the record with
  // the look-up's warning.
  [[nodiscard]] TErreurStatut* LierParent() override;
};

class TArticleDbSconetBEEEleveBourse : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEEleveBourse)

 public:
  static constexpr std::array Champs{
      sconet::Texte("ELEVE_ID", "EleveId"), sconet::Texte("ELENOET", "Elenoet"),
      BV_SCONET_REFERENCE("CODE_BOURSE", "Bourse", TArticleDbSconetBEENomencBourse, StatutAvertissementAffiche)};
};

// --- Guardians ------------------------------------------------------------------------

// The address of persons; at its element's end, every person already read with its
// "ADRESSE_ID" points at it.
class TArticleDbSconetBEERespAdresse : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEERespAdresse)

 public:
  static constexpr auto Champs = sconet::ChampsAdresse("AdresseParCode");
  [[nodiscard]] TErreurStatut* Terminer() override;
};

class TArticleDbSconetBEERespPersonne : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEERespPersonne)

 public:
  static constexpr std::array Champs{
      sconet::Cle("PERSONNE_ID", "PersonneId", "PersonneParCode"),
      sconet::Texte("ID_PRV_PER", "IdPrv"),
      sconet::Texte("LC_CIVILITE", "LCCivilite"),
      sconet::Texte("LL_CIVILITE", "LLCivilite"),
      sconet::Texte("NOM", "Nom"),
      sconet::Texte("PRENOM", "Prenom"),
      sconet::Texte("TEL_PERSONNEL", "TelPersonnel"),
      sconet::Texte("TEL_PORTABLE", "TelPortable"),
      sconet::Texte("ACCEPTE_SMS", "AccepteSMS"),
      sconet::Texte("TEL_PROFESSIONNEL", "TelProfessionnel"),
      sconet::Texte("MEL", "Mel"),
      sconet::Texte("COMMUNICATION_ADRESSE", "CommunicationAdresse"),
      sconet::Indexe("ADRESSE_ID", "AdresseId", "PersonneParAdresseId"),
      BV_SCONET_LIEN("Adresse", TArticleDbSconetBEERespAdresse),
      BV_SCONET_REFERENCE("CODE_PROFESSION", "Profession", TArticleDbSconetBEENomencProfession,
                          StatutAvertissementAffiche)};
};

// Which person is responsible for which student, and how.
class TArticleDbSconetBEERespResponsableEleve : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEERespResponsableEleve)

 public:
  static constexpr std::array Champs{
      BV_SCONET_REFERENCE("ELEVE_ID", "Eleve", TArticleDbSconetBEEEleveEleve, StatutAvertissementAffiche),
      BV_SCONET_REFERENCE("PERSONNE_ID", "Personne", TArticleDbSconetBEERespPersonne, StatutAvertissementAffiche),
      sconet::Texte("RESP_LEGAL", "RespLegal"),
      BV_SCONET_REFERENCE("CODE_PARENTE", "Parente", TArticleDbSconetBEENomencLienParente, StatutAvertissementAffiche),
      sconet::Texte("RESP_FINANCIER", "RespFinancier"),
      sconet::Texte("PERS_PAIEMENT", "PersPaiement"),
      sconet::Texte("PERS_CONTACT", "PersContact")};
};

// --- Structures -----------------------------------------------------------------------

// The fields of a class or of a group: its code (the key of that index), its label, its
// contract and its school.
namespace sconet {
constexpr std::array<TChampSconet, 4> ChampsStructure(const char* index) {
  return {Cle("CODE_STRUCTURE", "CodeStructure", index), Texte("LIBELLE_LONG", "LibelleLong"),
          BV_SCONET_REFERENCE("CODE_CONTRAT", "Contrat", TArticleDbSconetBEENomencContrat, StatutAvertissementAffiche),
          Texte("CODE_RNE", "CodeRNE")};
}
}  // namespace sconet

// A class, holding its own container of MEF links.
class TArticleDbSconetBEEStructDivision : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEStructDivision)

 public:
  static constexpr auto Champs = sconet::ChampsStructure("StructureParCode");
};

// A group, holding its own containers of MEF links and class links.
class TArticleDbSconetBEEStructGroupe : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEStructGroupe)

 public:
  static constexpr auto Champs = sconet::ChampsStructure("GroupeParCode");
};

// A MEF of a class or of a group.
class TArticleDbSconetBEEStructMEFAppartenace : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEStructMEFAppartenace)

 public:
  static constexpr std::array Champs{
      BV_SCONET_REFERENCE("CODE_MEF", "MEF", TArticleDbSconetBEENomencMEF, StatutErreurAffichee),
      BV_SCONET_LIEN("Structure", TArticleDbXMLSconet), sconet::NonLu("EstGroupe", SS_Booleen)};
  // The enclosing class or group, and whether it is a group.
  [[nodiscard]] TErreurStatut* LierParent() override;
};

// A class linked to a group.
class TArticleDbSconetBEEStructDivisionsAppartenance : public TArticleDbXMLSconet {
  BV_ARTICLE_SCONET(TArticleDbSconetBEEStructDivisionsAppartenance)

 public:
  static constexpr std::array Champs{
      BV_SCONET_REFERENCE("CODE_STRUCTURE", "Structure", TArticleDbSconetBEEStructDivision, StatutErreurAffichee),
      BV_SCONET_LIEN("Groupe", TArticleDbSconetBEEStructGroupe)};
  // The enclosing group, when there is one.
  [[nodiscard]] TErreurStatut* LierParent() override;
};

}  // namespace brevanor
