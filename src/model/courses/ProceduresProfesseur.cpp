#include "model/courses/ProceduresProfesseur.h"

#include <cstring>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/courses/ProceduresClasse.h"
#include "model/courses/Professeurs.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresOrdre.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

TNetGenre* prpTable(TNetBase* base) {
  TNetGenre* t = TAccesProfesseurs::Table(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// An array of the caller's numbers for one order (owned here, not by the order).
TPossede<TArrayOfNumero> prpTableau(const std::vector<std::uint32_t>& numeros) {
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : numeros) (void)tableau->Ajouter(n);
  return tableau;
}

bool prpModele(TNetBase* base, std::string_view classe, const TypeProfesseur& modele, TResultatParCode** resultat,
               std::uint8_t mode, bool creation) {
  TProcedureOrdre procedure(prpTable(base), classe, mode);
  procedure.Modele(&modele);
  return creation && mode != 1 ? procedure.ExecuterCreation(resultat) : procedure.Executer(resultat);
}

// Teacher N made current, the current-teacher procedure run, the table's position given back in
// every case; a missing N answers (73, 3, N) without building an order.
template <class Courante>
bool prpSurNumero(TNetBase* base, std::uint32_t professeur, TResultatParCode** resultat, Courante courante) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = prpTable(base);
  if (t == nullptr) return false;
  const TPositionGardee gardee(t);
  if (!t->AllerA(professeur))
    return TResultatParCode::Succes(Creer<TResultatParCode>(ModuleProfesseur, 3, professeur), resultat);
  return courante(resultat);
}

}  // namespace

bool CreerProfesseur(TNetBase* base, std::string_view nom, std::string_view prenom, bool avecCreationInfos,
                     TResultatParCode** resultat, std::uint8_t mode) {
  TProcedureOrdre procedure(prpTable(base), "TOrdreCreerProfesseur", mode);
  procedure.Chaine("Nom", nom, LongueurNomProfesseur)
      .Chaine("Prenom", prenom, LongueurPrenomProfesseur)
      .Booleen("AvecCreationInfosProfesseur", avecCreationInfos);
  return mode != 1 ? procedure.ExecuterCreation(resultat) : procedure.Executer(resultat);
}

bool CreerProfesseurSurModele(TNetBase* base, const TypeProfesseur& modele, TResultatParCode** resultat,
                              std::uint8_t mode) {
  return prpModele(base, "TOrdreCreerProfesseurSurModele", modele, resultat, mode, true);
}

bool ModifierProfesseurSurModele(TNetBase* base, const TypeProfesseur& modele, TResultatParCode** resultat,
                                 std::uint8_t mode) {
  return prpModele(base, "TOrdreModifierProfesseurSurModele", modele, resultat, mode, false);
}

bool SupprimerProfesseur(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat, std::uint8_t mode) {
  const TParametreOrdre p[] = {{"ForcerSiParDefaut", forcerSiParDefaut}};
  return ModifierProfesseurCourant(base, "TOrdreSupprimerProfesseur", p, resultat, mode);
}

bool SupprimerTableauDeProfesseurs(TNetBase* base, const std::vector<std::uint32_t>& professeurs,
                                   TResultatParCode** resultat, std::uint8_t mode) {
  return ModifierTableauProfesseurs(base, "TOrdreSupprimerTableauDeProfesseurs", professeurs, {}, resultat, mode);
}

bool SupprimerTousLesProfesseurs(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterProcedureClasse(prpTable(base), "TOrdreSupprimerTousLesProfesseurs", {}, resultat, mode);
}

bool ReInitialiserContraintesProfesseurs(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ReInitialiserContraintesTableauProfesseurs(base, NumerosSelonIndex(prpTable(base), 0), resultat, mode);
}

bool ReInitialiserContraintesTableauProfesseurs(TNetBase* base, const std::vector<std::uint32_t>& professeurs,
                                                TResultatParCode** resultat, std::uint8_t mode) {
  return ModifierTableauProfesseurs(base, "TOrdreReInitialiserContraintesTableauProfesseurs", professeurs, {},
                                    resultat, mode);
}

void EcrireDureeRestanteProfesseurCourant(TNetBase* base, double duree) {
  TNetGenre* t = prpTable(base);
  const std::uint32_t n = TAccesProfesseurs::NumeroCourant(base);
  if (t == nullptr || n == 0) return;
  TypeProfesseur p;
  if (!TAccesProfesseurs::LireArticle(base, n, p)) return;
  p.DureeRestante = duree;
  // Straight into the record table: no order, no check, no journal entry.
  (void)TypeQo::Modifier(t->Curseur(), n, &p);
}

bool ModifierProfesseurCourant(TNetBase* base, std::string_view ordre, std::span<const TParametreOrdre> valeurs,
                               TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterProcedureClasse(prpTable(base), ordre, valeurs, resultat, mode);
}

bool ModifierProfesseurNumero(TNetBase* base, std::uint32_t professeur, std::string_view ordre,
                              std::span<const TParametreOrdre> valeurs, TResultatParCode** resultat,
                              std::uint8_t mode) {
  return prpSurNumero(base, professeur, resultat, [&](TResultatParCode** r) {
    return ModifierProfesseurCourant(base, ordre, valeurs, r, mode);
  });
}

bool ModifierTableauProfesseurs(TNetBase* base, std::string_view ordre, const std::vector<std::uint32_t>& professeurs,
                                std::span<const TParametreOrdre> valeurs, TResultatParCode** resultat,
                                std::uint8_t mode) {
  TPossede<TArrayOfNumero> tableau = prpTableau(professeurs);
  return ExecuterProcedureClasse(prpTable(base), ordre, valeurs, resultat, mode, tableau.get());
}

bool ModifierReelProfesseurCourant(TNetBase* base, std::string_view ordre, std::string_view parametre, double valeur,
                                   TResultatParCode** resultat, std::uint8_t mode) {
  return TProcedureOrdre(prpTable(base), ordre, mode).Reel(parametre, valeur).Executer(resultat);
}

// The named field procedures. A current-teacher procedure builds the field's unit order on
// the current teacher with its value set by the setter given; the by-number one runs it on
// teacher N through ModifierProfesseurNumero's shape; the array one builds the array order.
#define BV_PRP_COURANT(Procedure, Ordre, Type, Pose)                                                         \
  bool Procedure(TNetBase* base, Type valeur, TResultatParCode** resultat, std::uint8_t mode) {               \
    TProcedureOrdre procedure(prpTable(base), Ordre, mode);                                                   \
    procedure.Pose;                                                                                           \
    return procedure.Executer(resultat);                                                                      \
  }
#define BV_PRP_NUMERO(Procedure, Courante, Type)                                                               \
  bool Procedure(TNetBase* base, std::uint32_t professeur, Type valeur, TResultatParCode** resultat,            \
                 std::uint8_t mode) {                                                                           \
    return prpSurNumero(base, professeur, resultat, [&](TResultatParCode** r) { return Courante(base, valeur, r, mode); }); \
  }
#define BV_PRP_TABLEAU(Procedure, Ordre, Type, Pose)                                                            \
  bool Procedure(TNetBase* base, const std::vector<std::uint32_t>& professeurs, Type valeur,                    \
                 TResultatParCode** resultat, std::uint8_t mode) {                                              \
    TPossede<TArrayOfNumero> tableau = prpTableau(professeurs);                                                 \
    TProcedureOrdre procedure(prpTable(base), Ordre, mode, tableau.get());                                      \
    procedure.Pose;                                                                                             \
    return procedure.Executer(resultat);                                                                        \
  }
#define BV_PRP_TEXTE(Champ, Parametre, Largeur)                                                                 \
  BV_PRP_COURANT(Modifier##Champ##Professeur, "TOrdreModifier" #Champ "Professeur", std::string_view,           \
                 Chaine(Parametre, valeur, Largeur))
#define BV_PRP_NOMBRE(Champ, Parametre, Type, Setter)                                                           \
  BV_PRP_COURANT(Modifier##Champ##Professeur, "TOrdreModifier" #Champ "Professeur", Type, Setter(Parametre, valeur))
#define BV_PRP_NUMERO_DE(Champ, Type) BV_PRP_NUMERO(Modifier##Champ##ProfesseurNumero, Modifier##Champ##Professeur, Type)
#define BV_PRP_TABLEAU_DE(Champ, Suffixe, Parametre, Type, Pose)                                                \
  BV_PRP_TABLEAU(Modifier##Champ##Tableau##Suffixe, "TOrdreModifier" #Champ "Tableau" #Suffixe, Type, Pose)

BV_PRP_TEXTE(Nom, "Nom", LongueurNomProfesseur)
BV_PRP_TEXTE(Prenom, "Prenom", LongueurPrenomProfesseur)
BV_PRP_TEXTE(AbreviationNom, "AbreviationNom", 5)
BV_PRP_TEXTE(Infos, "Infos", 40)
BV_PRP_TEXTE(Email, "Email", 60)
BV_PRP_TEXTE(LieuNaissance, "LieuNaissance", 30)
BV_PRP_TEXTE(Diplome, "Diplome", 60)
BV_PRP_TEXTE(Commentaire, "Commentaire", 255)
BV_PRP_TEXTE(NumeroInsee, "Insee", 13)
BV_PRP_NOMBRE(Civilite, "NumeroCivilite", std::uint32_t, Cardinal)
BV_PRP_NOMBRE(Discipline, "NumeroDiscipline", std::uint32_t, Cardinal)
BV_PRP_NOMBRE(TravailEnDemiJournee, "TravailEnDemiJournee", bool, Booleen)
BV_PRP_NOMBRE(QuotiteAnnuelle, "QuotiteAnnuelle", double, Duree)
BV_PRP_NOMBRE(QuotiteService, "QuotiteService", double, Duree)
BV_PRP_NOMBRE(MaxHeuresParJour, "MaxHeuresParJour", std::uint32_t, Cardinal)
BV_PRP_NOMBRE(MaxHeuresMatin, "MaxHeuresMatin", std::uint32_t, Cardinal)
BV_PRP_NOMBRE(MaxHeuresApresMidi, "MaxHeuresApresMidi", std::uint32_t, Cardinal)
BV_PRP_NOMBRE(MaxHeuresServices, "MaxHeuresServices", double, Duree)
BV_PRP_NOMBRE(MaxMatinsTravailles, "MaxMatinsTravailles", std::uint32_t, Cardinal)
BV_PRP_NOMBRE(MaxApresMidisTravailles, "MaxApresMidisTravailles", std::uint32_t, Cardinal)
BV_PRP_NOMBRE(JoursLibresGarantis, "JoursLibresGarantis", std::uint32_t, Cardinal)
BV_PRP_NOMBRE(DemiJoursLibresGarantis, "DemiJoursLibresGarantis", std::uint32_t, Cardinal)
BV_PRP_NOMBRE(Statut, "NumeroStatut", std::uint32_t, Cardinal)
BV_PRP_NOMBRE(RemplacantPotentiel, "RemplacantPotentiel", bool, Booleen)
BV_PRP_NOMBRE(NombreHeuresP1, "NombreHeuresP1", std::uint32_t, Cardinal)
BV_PRP_NOMBRE(DateNaissance, "DateNaissance", double, DateHeure)
BV_PRP_NOMBRE(EtablissementVS, "NumeroEtablissementVS", std::uint32_t, Cardinal)
BV_PRP_NOMBRE(DureeComplementaireService, "DureeComplementaireService", double, Duree)
BV_PRP_NOMBRE(DateEntreeEchelon, "DateEntreeEchelon", double, DateHeure)
BV_PRP_NOMBRE(NoteInspection, "NoteInspection", double, Reel)
BV_PRP_NOMBRE(MatierePref, "NumeroMatiere", std::uint32_t, Cardinal)
BV_PRP_NOMBRE(AccepteSMS, "AccepteSMS", bool, Booleen)
BV_PRP_NOMBRE(JoursEcourtesMatin, "JoursEcourtesMatin", std::uint32_t, Cardinal)
BV_PRP_NOMBRE(HeuresEcourteesMatin, "HeuresEcourteesMatin", std::uint32_t, Cardinal)
BV_PRP_NOMBRE(JoursEcourtesApresMidi, "JoursEcourtesApresMidi", std::uint32_t, Cardinal)
BV_PRP_NOMBRE(HeuresEcourteesApresMidi, "HeuresEcourteesApresMidi", std::uint32_t, Cardinal)

BV_PRP_NUMERO_DE(TravailEnDemiJournee, bool)
BV_PRP_NUMERO_DE(MaxHeuresParJour, std::uint32_t)
BV_PRP_NUMERO_DE(MaxHeuresMatin, std::uint32_t)
BV_PRP_NUMERO_DE(MaxHeuresApresMidi, std::uint32_t)
BV_PRP_NUMERO_DE(MaxMatinsTravailles, std::uint32_t)
BV_PRP_NUMERO_DE(MaxApresMidisTravailles, std::uint32_t)
BV_PRP_NUMERO_DE(JoursLibresGarantis, std::uint32_t)
BV_PRP_NUMERO_DE(DemiJoursLibresGarantis, std::uint32_t)
BV_PRP_NUMERO_DE(RemplacantPotentiel, bool)
BV_PRP_NUMERO_DE(JoursEcourtesMatin, std::uint32_t)
BV_PRP_NUMERO_DE(HeuresEcourteesMatin, std::uint32_t)
BV_PRP_NUMERO_DE(JoursEcourtesApresMidi, std::uint32_t)
BV_PRP_NUMERO_DE(HeuresEcourteesApresMidi, std::uint32_t)

BV_PRP_TABLEAU_DE(AbreviationNom, Professeurs, "AbreviationNom", std::string_view, Chaine("AbreviationNom", valeur, 5))
BV_PRP_TABLEAU_DE(Infos, Professeurs, "Infos", std::string_view, Chaine("Infos", valeur, 40))
BV_PRP_TABLEAU_DE(Email, Professeurs, "Email", std::string_view, Chaine("Email", valeur, 60))
BV_PRP_TABLEAU_DE(Diplome, Professeur, "Diplome", std::string_view, Chaine("Diplome", valeur, 60))
BV_PRP_TABLEAU_DE(Civilite, Professeurs, "NumeroCivilite", std::uint32_t, Cardinal("NumeroCivilite", valeur))
BV_PRP_TABLEAU_DE(Discipline, Professeurs, "NumeroDiscipline", std::uint32_t, Cardinal("NumeroDiscipline", valeur))
BV_PRP_TABLEAU_DE(QuotiteAnnuelle, Professeurs, "QuotiteAnnuelle", double, Duree("QuotiteAnnuelle", valeur))
BV_PRP_TABLEAU_DE(QuotiteService, Professeurs, "QuotiteService", double, Duree("QuotiteService", valeur))
BV_PRP_TABLEAU_DE(MaxHeuresServices, Professeurs, "MaxHeuresServices", double, Duree("MaxHeuresServices", valeur))
BV_PRP_TABLEAU_DE(Statut, Professeurs, "NumeroStatut", std::uint32_t, Cardinal("NumeroStatut", valeur))
BV_PRP_TABLEAU_DE(RemplacantPotentiel, Professeurs, "RemplacantPotentiel", bool, Booleen("RemplacantPotentiel", valeur))
BV_PRP_TABLEAU_DE(DateEntreeEchelon, Professeur, "DateEntreeEchelon", double, DateHeure("DateEntreeEchelon", valeur))
BV_PRP_TABLEAU_DE(MatierePref, Professeurs, "NumeroMatiere", std::uint32_t, Cardinal("NumeroMatiere", valeur))
BV_PRP_TABLEAU_DE(AccepteSMS, Professeurs, "AccepteSMS", bool, Booleen("AccepteSMS", valeur))
BV_PRP_TABLEAU_DE(JoursEcourtesMatin, Professeurs, "JoursEcourtesMatin", std::uint32_t, Cardinal("JoursEcourtesMatin", valeur))
BV_PRP_TABLEAU_DE(HeuresEcourteesMatin, Professeurs, "HeuresEcourteesMatin", std::uint32_t,
                  Cardinal("HeuresEcourteesMatin", valeur))
BV_PRP_TABLEAU_DE(JoursEcourtesApresMidi, Professeurs, "JoursEcourtesApresMidi", std::uint32_t,
                  Cardinal("JoursEcourtesApresMidi", valeur))
BV_PRP_TABLEAU_DE(HeuresEcourteesApresMidi, Professeurs, "HeuresEcourteesApresMidi", std::uint32_t,
                  Cardinal("HeuresEcourteesApresMidi", valeur))
BV_PRP_TABLEAU_DE(JoursConcernesDemiPension, Professeurs, "JoursConcernesDemiPension", std::uint8_t,
                  Cardinal("JoursConcernesDemiPension", valeur))

bool AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauProfesseurs(TNetBase* base,
                                                                          const std::vector<std::uint32_t>& professeurs,
                                                                          std::uint8_t jours, bool ajout,
                                                                          TResultatParCode** resultat,
                                                                          std::uint8_t mode) {
  TPossede<TArrayOfNumero> tableau = prpTableau(professeurs);
  TProcedureOrdre procedure(prpTable(base), "TOrdreAjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauProfesseurs",
                            mode, tableau.get());
  procedure.Cardinal("JoursConcernesDemiPension", jours).Booleen("Ajout", ajout);
  return procedure.Executer(resultat);
}

#undef BV_PRP_TABLEAU_DE
#undef BV_PRP_NUMERO_DE
#undef BV_PRP_NOMBRE
#undef BV_PRP_TEXTE
#undef BV_PRP_TABLEAU
#undef BV_PRP_NUMERO
#undef BV_PRP_COURANT

}  // namespace brevanor
