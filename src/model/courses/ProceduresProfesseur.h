#pragma once
// The procedures of the teacher orders, through which the windows, imports and lists change
// teachers: each builds one teacher order by its class name on the base's teacher table, sets
// its published parameters by name, runs it with the default behaviour, hands its result to
// TResultatParCode::Succes (an error into the optional result place), frees it and answers
// whether it succeeded. The last argument is the order mode.
//
// A field has three shapes: "current" (the unit order on the current teacher), "by number"
// (the table's position kept, teacher N made current, the current-teacher procedure run, the
// position given back in every case; a missing N answers (73, 3, N)) and "array" (the array
// order on the caller's teacher numbers). A creation that succeeded makes the new teacher
// current.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/reference/classparts/OrdresAbstraits.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;
struct TypeProfesseur;

bool CreerProfesseur(TNetBase* base, std::string_view nom, std::string_view prenom, bool avecCreationInfos,
                     TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool CreerProfesseurSurModele(TNetBase* base, const TypeProfesseur& modele, TResultatParCode** resultat = nullptr,
                              std::uint8_t mode = 0);
bool ModifierProfesseurSurModele(TNetBase* base, const TypeProfesseur& modele, TResultatParCode** resultat = nullptr,
                                 std::uint8_t mode = 0);
bool SupprimerProfesseur(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat = nullptr,
                         std::uint8_t mode = 0);
bool SupprimerTableauDeProfesseurs(TNetBase* base, const std::vector<std::uint32_t>& professeurs,
                                   TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool SupprimerTousLesProfesseurs(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// Every teacher of the base (array: those given).
bool ReInitialiserContraintesProfesseurs(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ReInitialiserContraintesTableauProfesseurs(TNetBase* base, const std::vector<std::uint32_t>& professeurs,
                                                TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// The computed remaining duration of the current teacher written straight into the record
// table (no order, no check, no journal entry).
void EcrireDureeRestanteProfesseurCourant(TNetBase* base, double duree);

// The three shapes of a field procedure, by the field order's class name and its parameters
// (a text is cut to the field's width by the order).
bool ModifierProfesseurCourant(TNetBase* base, std::string_view ordre, std::span<const TParametreOrdre> valeurs,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierProfesseurNumero(TNetBase* base, std::uint32_t professeur, std::string_view ordre,
                              std::span<const TParametreOrdre> valeurs, TResultatParCode** resultat = nullptr,
                              std::uint8_t mode = 0);
bool ModifierTableauProfesseurs(TNetBase* base, std::string_view ordre, const std::vector<std::uint32_t>& professeurs,
                                std::span<const TParametreOrdre> valeurs, TResultatParCode** resultat = nullptr,
                                std::uint8_t mode = 0);
// A duration field (QuotiteAnnuelle, QuotiteService, MaxHeuresServices,
// DureeComplementaireService) or a real one (dates, the inspection mark), on the current
// teacher.
bool ModifierReelProfesseurCourant(TNetBase* base, std::string_view ordre, std::string_view parametre, double valeur,
                                   TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

// The named field procedures: on the current teacher (the unit order of the field), on teacher N
// (position kept, a missing N answering (73, 3, N)) and on an array of teachers. Texts are cut to
// the field's width before the order is built.
#define BV_PRP_DECLARER_COURANT(Champ, Type)                                                   \
  bool Modifier##Champ##Professeur(TNetBase* base, Type valeur, TResultatParCode** resultat = nullptr, \
                                   std::uint8_t mode = 0);
#define BV_PRP_DECLARER_NUMERO(Champ, Type)                                                               \
  bool Modifier##Champ##ProfesseurNumero(TNetBase* base, std::uint32_t professeur, Type valeur,             \
                                         TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
#define BV_PRP_DECLARER_TABLEAU(Champ, Suffixe, Type)                                                        \
  bool Modifier##Champ##Tableau##Suffixe(TNetBase* base, const std::vector<std::uint32_t>& professeurs,       \
                                         Type valeur, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

BV_PRP_DECLARER_COURANT(Nom, std::string_view)
BV_PRP_DECLARER_COURANT(Prenom, std::string_view)
BV_PRP_DECLARER_COURANT(AbreviationNom, std::string_view)
BV_PRP_DECLARER_COURANT(Infos, std::string_view)
BV_PRP_DECLARER_COURANT(Email, std::string_view)
BV_PRP_DECLARER_COURANT(LieuNaissance, std::string_view)
BV_PRP_DECLARER_COURANT(Diplome, std::string_view)
BV_PRP_DECLARER_COURANT(Commentaire, std::string_view)
BV_PRP_DECLARER_COURANT(NumeroInsee, std::string_view)
BV_PRP_DECLARER_COURANT(Civilite, std::uint32_t)
BV_PRP_DECLARER_COURANT(Discipline, std::uint32_t)
BV_PRP_DECLARER_COURANT(TravailEnDemiJournee, bool)
BV_PRP_DECLARER_COURANT(QuotiteAnnuelle, double)
BV_PRP_DECLARER_COURANT(QuotiteService, double)
BV_PRP_DECLARER_COURANT(MaxHeuresParJour, std::uint32_t)
BV_PRP_DECLARER_COURANT(MaxHeuresMatin, std::uint32_t)
BV_PRP_DECLARER_COURANT(MaxHeuresApresMidi, std::uint32_t)
BV_PRP_DECLARER_COURANT(MaxHeuresServices, double)
BV_PRP_DECLARER_COURANT(MaxMatinsTravailles, std::uint32_t)
BV_PRP_DECLARER_COURANT(MaxApresMidisTravailles, std::uint32_t)
BV_PRP_DECLARER_COURANT(JoursLibresGarantis, std::uint32_t)
BV_PRP_DECLARER_COURANT(DemiJoursLibresGarantis, std::uint32_t)
BV_PRP_DECLARER_COURANT(Statut, std::uint32_t)
BV_PRP_DECLARER_COURANT(RemplacantPotentiel, bool)
BV_PRP_DECLARER_COURANT(NombreHeuresP1, std::uint32_t)
BV_PRP_DECLARER_COURANT(DateNaissance, double)
BV_PRP_DECLARER_COURANT(EtablissementVS, std::uint32_t)
BV_PRP_DECLARER_COURANT(DureeComplementaireService, double)
BV_PRP_DECLARER_COURANT(DateEntreeEchelon, double)
BV_PRP_DECLARER_COURANT(NoteInspection, double)
BV_PRP_DECLARER_COURANT(MatierePref, std::uint32_t)
BV_PRP_DECLARER_COURANT(AccepteSMS, bool)
BV_PRP_DECLARER_COURANT(JoursEcourtesMatin, std::uint32_t)
BV_PRP_DECLARER_COURANT(HeuresEcourteesMatin, std::uint32_t)
BV_PRP_DECLARER_COURANT(JoursEcourtesApresMidi, std::uint32_t)
BV_PRP_DECLARER_COURANT(HeuresEcourteesApresMidi, std::uint32_t)

BV_PRP_DECLARER_NUMERO(TravailEnDemiJournee, bool)
BV_PRP_DECLARER_NUMERO(MaxHeuresParJour, std::uint32_t)
BV_PRP_DECLARER_NUMERO(MaxHeuresMatin, std::uint32_t)
BV_PRP_DECLARER_NUMERO(MaxHeuresApresMidi, std::uint32_t)
BV_PRP_DECLARER_NUMERO(MaxMatinsTravailles, std::uint32_t)
BV_PRP_DECLARER_NUMERO(MaxApresMidisTravailles, std::uint32_t)
BV_PRP_DECLARER_NUMERO(JoursLibresGarantis, std::uint32_t)
BV_PRP_DECLARER_NUMERO(DemiJoursLibresGarantis, std::uint32_t)
BV_PRP_DECLARER_NUMERO(RemplacantPotentiel, bool)
BV_PRP_DECLARER_NUMERO(JoursEcourtesMatin, std::uint32_t)
BV_PRP_DECLARER_NUMERO(HeuresEcourteesMatin, std::uint32_t)
BV_PRP_DECLARER_NUMERO(JoursEcourtesApresMidi, std::uint32_t)
BV_PRP_DECLARER_NUMERO(HeuresEcourteesApresMidi, std::uint32_t)

BV_PRP_DECLARER_TABLEAU(AbreviationNom, Professeurs, std::string_view)
BV_PRP_DECLARER_TABLEAU(Infos, Professeurs, std::string_view)
BV_PRP_DECLARER_TABLEAU(Email, Professeurs, std::string_view)
BV_PRP_DECLARER_TABLEAU(Diplome, Professeur, std::string_view)
BV_PRP_DECLARER_TABLEAU(Civilite, Professeurs, std::uint32_t)
BV_PRP_DECLARER_TABLEAU(Discipline, Professeurs, std::uint32_t)
BV_PRP_DECLARER_TABLEAU(QuotiteAnnuelle, Professeurs, double)
BV_PRP_DECLARER_TABLEAU(QuotiteService, Professeurs, double)
BV_PRP_DECLARER_TABLEAU(MaxHeuresServices, Professeurs, double)
BV_PRP_DECLARER_TABLEAU(Statut, Professeurs, std::uint32_t)
BV_PRP_DECLARER_TABLEAU(RemplacantPotentiel, Professeurs, bool)
BV_PRP_DECLARER_TABLEAU(DateEntreeEchelon, Professeur, double)
BV_PRP_DECLARER_TABLEAU(MatierePref, Professeurs, std::uint32_t)
BV_PRP_DECLARER_TABLEAU(AccepteSMS, Professeurs, bool)
BV_PRP_DECLARER_TABLEAU(JoursEcourtesMatin, Professeurs, std::uint32_t)
BV_PRP_DECLARER_TABLEAU(HeuresEcourteesMatin, Professeurs, std::uint32_t)
BV_PRP_DECLARER_TABLEAU(JoursEcourtesApresMidi, Professeurs, std::uint32_t)
BV_PRP_DECLARER_TABLEAU(HeuresEcourteesApresMidi, Professeurs, std::uint32_t)
BV_PRP_DECLARER_TABLEAU(JoursConcernesDemiPension, Professeurs, std::uint8_t)
#undef BV_PRP_DECLARER_TABLEAU
#undef BV_PRP_DECLARER_NUMERO
#undef BV_PRP_DECLARER_COURANT
// The half-board days of the teachers given: with ajout their union with jours, otherwise those
// days taken away.
bool AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauProfesseurs(TNetBase* base,
                                                                          const std::vector<std::uint32_t>& professeurs,
                                                                          std::uint8_t jours, bool ajout,
                                                                          TResultatParCode** resultat = nullptr,
                                                                          std::uint8_t mode = 0);

}  // namespace brevanor
