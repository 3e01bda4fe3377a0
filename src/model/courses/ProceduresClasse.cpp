/*
 * Carries out edits on classes (creating, deleting, changing one field of one class or of an array
 * of classes) by picking an order by name, filling in its published parameters and executing it
 * against a table. Functions that take neither a class number nor an array leave the table where
 * it stands, while the by-number forms first move it to the class under a position guard and then
 * call the matching "current" function. Creations end in a separate call that takes over the
 * order; the other edits go through ExecuterProcedureClasse. Success comes back as a bool, with
 * details in an optional result pointer. Order and parameter names are plain strings matched at
 * run time, so a misspelt one still compiles.
 */
#include "model/courses/ProceduresClasse.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TPOC = TParametreOrdreClasse;

// The position of an order's published parameter; a class order without it is a fault of
// the kind's declaration.
std::int32_t procClasseParametre(TOrdreDBReseauModal* ordre, std::string_view nom) {
  const auto proprietes = ordre->Classe().ProprietesDeclarees();
  // The index returned is the position in ProprietesDeclarees, which is what the Set calls on the
  // order expect. The match is exact and case-sensitive, and the first hit wins. The null test
  // must come first, since a string_view cannot be compared with a null character pointer.
  for (std::size_t i = 0; i < proprietes.size(); ++i)
    if (proprietes[i].nom != nullptr && nom == proprietes[i].nom) return static_cast<std::int32_t>(i);
  // Nothing here turns this exception into a result code, so a wrong parameter name reaches the
  // caller as a throw and not as false.
  throw std::logic_error(std::string(ordre->Classe().Nom()) + " ne publie pas " + std::string(nom));
}

// Chooses the setter from the type held in the variant, not from the type the order declares; only
// a bool also looks at the declaration. The caller must therefore build the parameter with the
// right C++ type: a std::uint32_t goes to SetCardinal even if the property is published as text.
void procClasseDonner(TOrdreDBReseauModal* ordre, const TPOC& p) {
  const std::int32_t i = procClasseParametre(ordre, p.Nom);
  if (const auto* c = std::get_if<std::uint32_t>(&p.Valeur)) {
    ordre->SetCardinal(i, *c);
  } else if (const auto* b = std::get_if<bool>(&p.Valeur)) {
    // A flag of one byte of the record is published as a number.
    if (ordre->Classe().ProprietesDeclarees()[static_cast<std::size_t>(i)].genre == tkEnumeration)
      ordre->SetBooleen(i, *b);
    else
      ordre->SetCardinal(i, *b ? 1u : 0u);
  } else {
    // This branch assumes that text is the only type left: std::get throws on anything else, so a
    // new alternative in the variant needs its own test above. The text is copied into a
    // std::string because the view may point into a caller's short-lived buffer.
    ordre->SetChaine(i, std::string(std::get<std::string_view>(p.Valeur)));
  }
}

// A creation: the new class becomes current; true only when it exists.
bool procClasseCreer(TPossede<TOrdreDBReseauModal> ordre, TResultatParCode** resultat) {
  // Ownership passes to ExecuterCreationGenre through release(), so the order must not be used
  // after this. An empty order, which a null table produces, is handed on as a null pointer.
  return ExecuterCreationGenre(ordre.release(), resultat);
}

TPossede<TOrdreDBReseauModal> procClasseOrdre(TNetGenre* table, std::string_view classe, std::uint8_t mode,
                                              TArrayOfNumero* tableau) {
  // A null table gives an empty order, so callers test the order and need no separate test of the
  // table.
  if (table == nullptr) return TPossede<TOrdreDBReseauModal>();
  // The genre always comes from the table itself, so the order and the table cannot disagree about
  // it. A null tableau means that no list of classes accompanies the order.
  return TPossede<TOrdreDBReseauModal>(CreerOrdreGenre(table->Genre(), classe, table, mode, tableau));
}

bool procClasseUne(TNetGenre* table, const char* classe, TPOC p, TResultatParCode** r, std::uint8_t mode,
                   TArrayOfNumero* tableau = nullptr) {
  // The span covers the by-value parameter p, which lives until this call has returned.
  return ExecuterProcedureClasse(table, classe, std::span<const TPOC>(&p, 1), r, mode, tableau);
}

// Returns a view into tampon, not into texte. The buffer must stay alive and unchanged until the
// order has received the value, which is why each caller declares its own string before building
// the parameter. Text that is too long is shortened instead of being refused.
std::string_view procClasseCoupe(std::string_view texte, std::size_t largeur, std::string& tampon) {
  tampon = platform::PremiersCaracteres(texte, largeur);
  return tampon;
}

}  // namespace

TNetGenre* TableClasse(TNetBase* base) { return TableDuGenre(base, GenreTableClasse); }

bool ExecuterProcedureClasse(TNetGenre* table, std::string_view classe, std::span<const TParametreOrdreClasse> valeurs,
                             TResultatParCode** resultat, std::uint8_t mode, TArrayOfNumero* tableau) {
  // The reset comes before any early return so that a caller never reads a stale pointer after
  // false. It overwrites without releasing, so an earlier result must be freed by its owner before
  // the variable is used again.
  if (resultat != nullptr) *resultat = nullptr;
  TPossede<TOrdreDBReseauModal> ordre = procClasseOrdre(table, classe, mode, tableau);
  // With a null table the answer is false and *resultat stays null, so a caller cannot count on a
  // result object to explain each failure.
  if (ordre == nullptr) return false;
  // All values are set before Executer runs. If a name is not published, the throw happens here
  // and the order is never executed.
  for (const TPOC& p : valeurs) procClasseDonner(ordre.get(), p);
  return TResultatParCode::Succes(ordre->Executer(), resultat);
}

// Runs a "current" procedure on the class with the given number. The procedure receives the same
// resultat pointer, so whatever it reports goes straight to the outer caller.
bool ProcedureClasseParNumero(TNetGenre* table, std::uint32_t classe, TResultatParCode** resultat,
                              const std::function<bool(TResultatParCode**)>& procedure) {
  if (resultat != nullptr) *resultat = nullptr;
  if (table == nullptr) return false;
  // The guard must be built before AllerA moves the table, and it stays in scope until the
  // procedure has returned.
  const TPositionGardee gardee(table);
  // When AllerA refuses the number, the procedure is not called, so the edit cannot land on
  // whichever class the table stood on. The result carries code 3 of ModuleClasse with the number
  // asked for.
  if (!table->AllerA(classe))
    return TResultatParCode::Succes(Creer<TResultatParCode>(ModuleClasse, 3, classe), resultat);
  return procedure(resultat);
}

bool CreerClasseSurModele(TNetGenre* table, const void* modele, TResultatParCode** resultat, std::uint8_t mode) {
  TPossede<TOrdreDBReseauModal> ordre = procClasseOrdre(table, "TOrdreCreerClasseSurModele", mode, nullptr);
  // A dynamic_cast of a null pointer gives null, so this single test covers a missing order as
  // well as one that is not a creation by genre. With a null modele the order is still executed,
  // with its Modele left as it was built.
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(ordre.get()); c != nullptr && modele != nullptr) {
    const auto* octets = static_cast<const std::uint8_t*>(modele);
    // modele must point to at least TailleMemoire readable bytes, laid out as this genre's record
    // in memory; the pointer carries no length to check against. The bytes are copied, so the
    // caller keeps its buffer.
    c->Modele.assign(octets, octets + table->Genre().TailleMemoire);
  }
  return procClasseCreer(std::move(ordre), resultat);
}

bool CreerClasse(TNetGenre* table, std::string_view nom, TResultatParCode** resultat, std::uint8_t mode) {
  TPossede<TOrdreDBReseauModal> ordre = procClasseOrdre(table, "TOrdreCreerClasse", mode, nullptr);
  std::string t;
  // The test is needed because procClasseDonner dereferences the order. An empty order skips the
  // name and still goes to procClasseCreer, which gives the answer.
  if (ordre != nullptr) procClasseDonner(ordre.get(), {"Nom", procClasseCoupe(nom, LongueurNomClasse, t)});
  return procClasseCreer(std::move(ordre), resultat);
}

bool SupprimerClasseCourante(TNetGenre* table, bool gestionParEleve, bool forcerSiParDefaut,
                             TResultatParCode** resultat, std::uint8_t mode) {
  // Both flags are sent even when false, so the order does not fall back on values of its own.
  const TPOC p[] = {{"GestionParEleve", gestionParEleve}, {"ForcerSiParDefaut", forcerSiParDefaut}};
  return ExecuterProcedureClasse(table, "TOrdreSupprimerClasse", p, resultat, mode);
}
bool SupprimerTableauDeClasses(TNetGenre* table, TArrayOfNumero& classes, bool gestionParEleve,
                               TResultatParCode** resultat, std::uint8_t mode) {
  // The array is passed by address alongside the parameter; it is the tableau argument, not the
  // table's position, that tells the order which classes are meant.
  return procClasseUne(table, "TOrdreSupprimerTableauDeClasses", {"GestionParEleve", gestionParEleve}, resultat, mode,
                       &classes);
}
bool SupprimerToutesLesClasses(TNetGenre* table, bool gestionParEleve, TResultatParCode** resultat,
                               std::uint8_t mode) {
  return procClasseUne(table, "TOrdreSupprimerToutesLesClasses", {"GestionParEleve", gestionParEleve}, resultat, mode);
}

bool ModifierNomClasseCourante(TNetGenre* table, std::string_view nom, TResultatParCode** resultat,
                               std::uint8_t mode) {
  std::string t;
  // The cut uses the same LongueurNomClasse as CreerClasse, so creating and renaming keep to one
  // limit.
  return procClasseUne(table, "TOrdreModifierNomClasse", {"Nom", procClasseCoupe(nom, LongueurNomClasse, t)}, resultat,
                       mode);
}
bool ModifierInfosClasseCourante(TNetGenre* table, std::string_view infos, TResultatParCode** resultat,
                                 std::uint8_t mode) {
  std::string t;
  return procClasseUne(table, "TOrdreModifierInfosClasse", {"Infos", procClasseCoupe(infos, LongueurInfosClasse, t)},
                       resultat, mode);
}

// The unit orders of one value, one line each.
#define BV_PROC_CLASSE_COURANTE(Procedure, Ordre, Parametre, Type)                                         \
  bool Procedure(TNetGenre* table, Type valeur, TResultatParCode** resultat, std::uint8_t mode) {          \
    return procClasseUne(table, Ordre, {Parametre, valeur}, resultat, mode);                                \
  }
// The Type column decides the path in procClasseDonner. An Effectif of 28 is a std::uint32_t and
// goes to SetCardinal as 28; TravailEnDemiJournee set to true goes to SetBooleen if the property
// is declared as tkEnumeration, and otherwise to SetCardinal as 1. Writing bool for a number would
// reduce any non-zero value to true.
BV_PROC_CLASSE_COURANTE(ModifierEffectifClasseCourante, "TOrdreModifierEffectifClasse", "Effectif", std::uint32_t)
BV_PROC_CLASSE_COURANTE(ModifierTravailEnDemiJourneeClasseCourante, "TOrdreModifierTravailEnDemiJourneeClasse",
                        "TravailEnDemiJournee", bool)
BV_PROC_CLASSE_COURANTE(ModifierMaxHeuresParJourClasseCourante, "TOrdreModifierMaxHeuresParJourClasse",
                        "MaxHeuresParJour", std::uint32_t)
BV_PROC_CLASSE_COURANTE(ModifierMaxHeuresMatinClasseCourante, "TOrdreModifierMaxHeuresMatinClasse", "MaxHeuresMatin",
                        std::uint32_t)
BV_PROC_CLASSE_COURANTE(ModifierMaxHeuresApresMidiClasseCourante, "TOrdreModifierMaxHeuresApresMidiClasse",
                        "MaxHeuresApresMidi", std::uint32_t)
BV_PROC_CLASSE_COURANTE(ModifierMaxMatinsTravaillesClasseCourante, "TOrdreModifierMaxMatinsTravaillesClasse",
                        "MaxMatinsTravailles", std::uint32_t)
BV_PROC_CLASSE_COURANTE(ModifierMaxApresMidisTravaillesClasseCourante, "TOrdreModifierMaxApresMidisTravaillesClasse",
                        "MaxApresMidisTravailles", std::uint32_t)
BV_PROC_CLASSE_COURANTE(ModifierCalendrierClasseCourante, "TOrdreModifierCalendrierClasse", "NumeroCalendrier",
                        std::uint32_t)
BV_PROC_CLASSE_COURANTE(ModifierProfPrincipalClasseCourante, "TOrdreModifierProfPrincipalClasse",
                        "NumeroProfPrincipal", std::uint32_t)
BV_PROC_CLASSE_COURANTE(ModifierProfPrincipal2ClasseCourante, "TOrdreModifierProfPrincipal2Classe",
                        "NumeroProfPrincipal2", std::uint32_t)
BV_PROC_CLASSE_COURANTE(ModifierDivisionGEPClasseCourante, "TOrdreModifierDivisionGEPClasse", "NumeroDivisionGEP",
                        std::uint32_t)
BV_PROC_CLASSE_COURANTE(ModifierEtablissementClasseCourante, "TOrdreModifierEtablissementClasse",
                        "NumeroEtablissement", std::uint32_t)
BV_PROC_CLASSE_COURANTE(ModifierJoursEcourtesMatinClasseCourante, "TOrdreModifierJoursEcourtesMatinClasse",
                        "JoursEcourtesMatin", std::uint32_t)
BV_PROC_CLASSE_COURANTE(ModifierHeuresEcourteesMatinClasseCourante, "TOrdreModifierHeuresEcourteesMatinClasse",
                        "HeuresEcourteesMatin", std::uint32_t)
BV_PROC_CLASSE_COURANTE(ModifierJoursEcourtesApresMidiClasseCourante, "TOrdreModifierJoursEcourtesApresMidiClasse",
                        "JoursEcourtesApresMidi", std::uint32_t)
BV_PROC_CLASSE_COURANTE(ModifierHeuresEcourteesApresMidiClasseCourante,
                        "TOrdreModifierHeuresEcourteesApresMidiClasse", "HeuresEcourteesApresMidi", std::uint32_t)
#undef BV_PROC_CLASSE_COURANTE

bool ModifierNiveauClasse(TNetGenre* table, std::uint32_t niveau, bool avecRepercutionSurGroupe,
                          TResultatParCode** resultat, std::uint8_t mode) {
  // The name lacks "Courante", yet no class number is taken and the table is not moved here, so
  // the caller must already stand on the class. One order carries both values, so one result
  // answers for both.
  const TPOC p[] = {{"NumeroNiveau", niveau}, {"AvecRepercutionSurGroupe", avecRepercutionSurGroupe}};
  return ExecuterProcedureClasse(table, "TOrdreModifierNiveauClasse", p, resultat, mode);
}
bool ModifierNomDivisionGEPClasseCourante(TNetGenre* table, std::string_view nom, TResultatParCode** resultat,
                                          std::uint8_t mode) {
  std::string t;
  return procClasseUne(table, "TOrdreModifierNomDivisionGEPClasse",
                       {"NomDivisionGEP", procClasseCoupe(nom, LongueurNomDivisionGEP, t)}, resultat, mode);
}

// The "by number" forms over their "current" procedure.
#define BV_PROC_CLASSE_PAR_NUMERO(Procedure, Courante, Type)                                                 \
  bool Procedure(TNetGenre* table, std::uint32_t classe, Type valeur, TResultatParCode** resultat,          \
                 std::uint8_t mode) {                                                                       \
    return ProcedureClasseParNumero(table, classe, resultat,                                                \
                                    [&](TResultatParCode** r) { return Courante(table, valeur, r, mode); }); \
  }
// ModifierMaxHeuresMatinClasse with class 12 and value 4 moves the table to 12, then calls
// ModifierMaxHeuresMatinClasseCourante with 4. The lambda captures by reference, which holds
// because ProcedureClasseParNumero calls it before returning and does not store it.
BV_PROC_CLASSE_PAR_NUMERO(ModifierTravailEnDemiJourneeClasse, ModifierTravailEnDemiJourneeClasseCourante, bool)
BV_PROC_CLASSE_PAR_NUMERO(ModifierMaxHeuresParJourClasse, ModifierMaxHeuresParJourClasseCourante, std::uint32_t)
BV_PROC_CLASSE_PAR_NUMERO(ModifierMaxHeuresMatinClasse, ModifierMaxHeuresMatinClasseCourante, std::uint32_t)
BV_PROC_CLASSE_PAR_NUMERO(ModifierMaxHeuresApresMidiClasse, ModifierMaxHeuresApresMidiClasseCourante, std::uint32_t)
BV_PROC_CLASSE_PAR_NUMERO(ModifierMaxMatinsTravaillesClasse, ModifierMaxMatinsTravaillesClasseCourante, std::uint32_t)
BV_PROC_CLASSE_PAR_NUMERO(ModifierMaxApresMidisTravaillesClasse, ModifierMaxApresMidisTravaillesClasseCourante,
                          std::uint32_t)
BV_PROC_CLASSE_PAR_NUMERO(ModifierNomDivisionGEPClasse, ModifierNomDivisionGEPClasseCourante, std::string_view)
BV_PROC_CLASSE_PAR_NUMERO(ModifierJoursEcourtesMatinClasse, ModifierJoursEcourtesMatinClasseCourante, std::uint32_t)
BV_PROC_CLASSE_PAR_NUMERO(ModifierHeuresEcourteesMatinClasse, ModifierHeuresEcourteesMatinClasseCourante,
                          std::uint32_t)
BV_PROC_CLASSE_PAR_NUMERO(ModifierJoursEcourtesApresMidiClasse, ModifierJoursEcourtesApresMidiClasseCourante,
                          std::uint32_t)
BV_PROC_CLASSE_PAR_NUMERO(ModifierHeuresEcourteesApresMidiClasse, ModifierHeuresEcourteesApresMidiClasseCourante,
                          std::uint32_t)
#undef BV_PROC_CLASSE_PAR_NUMERO

bool ModifierInfosTableauClasses(TNetGenre* table, TArrayOfNumero& classes, std::string_view infos,
                                 TResultatParCode** resultat, std::uint8_t mode) {
  std::string t;
  // Uses the same LongueurInfosClasse limit as the single-class form, so a text is cut alike on
  // both routes.
  return procClasseUne(table, "TOrdreModifierInfosTableauClasses",
                       {"Infos", procClasseCoupe(infos, LongueurInfosClasse, t)}, resultat, mode, &classes);
}

// The array orders of one value, one line each.
#define BV_PROC_CLASSE_TABLEAU(Procedure, Ordre, Parametre)                                                   \
  bool Procedure(TNetGenre* table, TArrayOfNumero& classes, std::uint32_t valeur, TResultatParCode** resultat, \
                 std::uint8_t mode) {                                                                          \
    return procClasseUne(table, Ordre, {Parametre, valeur}, resultat, mode, &classes);                        \
  }
// Only the order name differs from the single-class form; where both exist, the parameter name is
// the same, for example "Effectif". Renaming a published parameter therefore means changing both
// tables of macros.
BV_PROC_CLASSE_TABLEAU(ModifierEffectifTableauClasses, "TOrdreModifierEffectifTableauClasses", "Effectif")
BV_PROC_CLASSE_TABLEAU(ModifierCalendrierTableauClasses, "TOrdreModifierCalendrierTableauClasses", "NumeroCalendrier")
BV_PROC_CLASSE_TABLEAU(ModifierEtablissementTableauClasses, "TOrdreModifierEtablissementTableauClasses",
                       "NumeroEtablissement")
BV_PROC_CLASSE_TABLEAU(ModifierJoursEcourtesMatinTableauClasses, "TOrdreModifierJoursEcourtesMatinTableauClasses",
                       "JoursEcourtesMatin")
BV_PROC_CLASSE_TABLEAU(ModifierHeuresEcourteesMatinTableauClasses, "TOrdreModifierHeuresEcourteesMatinTableauClasses",
                       "HeuresEcourteesMatin")
BV_PROC_CLASSE_TABLEAU(ModifierJoursEcourtesApresMidiTableauClasses,
                       "TOrdreModifierJoursEcourtesApresMidiTableauClasses", "JoursEcourtesApresMidi")
BV_PROC_CLASSE_TABLEAU(ModifierHeuresEcourteesApresMidiTableauClasses,
                       "TOrdreModifierHeuresEcourteesApresMidiTableauClasses", "HeuresEcourteesApresMidi")
BV_PROC_CLASSE_TABLEAU(ModifierJoursConcernesDemiPensionTableauClasses,
                       "TOrdreModifierJoursConcernesDemiPensionTableauClasses", "JoursConcernesDemiPension")
#undef BV_PROC_CLASSE_TABLEAU

bool ReinitialiserContraintesClasses(TNetGenre* table, TResultatParCode** resultat, std::uint8_t mode) {
  // Repeated here although ExecuterProcedureClasse does it too, because the next line can return
  // before that call is reached.
  if (resultat != nullptr) *resultat = nullptr;
  if (table == nullptr || table->Curseur() == nullptr) return false;
  auto classes = CreerPossede<TArrayOfNumero>();
  const std::uint32_t n = TypeQo::NombreArticles(table->Curseur());
  // Positions count from 1 up to and including n: with three records the loop reads 1, 2 and 3.
  // The list is built from the table's cursor, so it holds what the cursor counts. With no records
  // the array stays empty and the order is still executed.
  for (std::uint32_t p = 1; p <= n; ++p) {
    const std::uint32_t numero = TypeQo::ArticleALaPosition(table->Curseur(), p, 0);
    // A zero means no record number was obtained for that position, so it is left out of the
    // array.
    if (numero != 0) (void)classes->Ajouter(numero);  // the rank is not needed
  }
  // The empty braces mean that this order takes no parameter. The array remains owned by this
  // function and outlives the execution.
  return ExecuterProcedureClasse(table, "TOrdreReInitialiserContraintesTableauClasses", {}, resultat, mode,
                                 classes.get());
}

bool AjouterOuRetirerJoursDemiPensionTableauClasses(TNetGenre* table, TArrayOfNumero& classes, std::uint32_t jours,
                                                    bool ajout, TResultatParCode** resultat, std::uint8_t mode) {
  // One order serves both directions: ajout travels as a parameter and jours is passed through
  // unchanged.
  const TPOC p[] = {{"JoursConcernesDemiPension", jours}, {"Ajout", ajout}};
  return ExecuterProcedureClasse(table, "TOrdreAjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauClasses", p,
                                 resultat, mode, &classes);
}

// Changes the current class only if its calendar is ancien, and otherwise leaves it untouched.
// Nothing is returned, so a caller cannot tell a class that was skipped from an edit that failed.
void RemplacerCalendrierClasseCourante(TNetGenre* table, std::uint32_t ancien, std::uint32_t nouveau) {
  if (table == nullptr || table->Curseur() == nullptr) return;
  const std::uint32_t courante = TypeQo::ArticleCourant(table->Curseur());
  if (courante == 0) return;
  // The empty class: the class services' when installed, else the class without a name.
  const TGenreTable& genre = table->Genre();
  // The two tests are alternatives: once services are installed, the name is not looked at. If
  // there are no services and the genre has no "Nom" field, no class is treated as empty.
  if (IRessourcesClasses* services = RessourcesClasses(table->GetBase()); services != nullptr) {
    if (courante == services->NumeroVide(2)) return;
  } else if (const std::int32_t nom = genre.Champ("Nom"); nom >= 0) {
    if (LireTexteCourt(table->Article() + genre.Champs[static_cast<std::size_t>(nom)].Memoire).empty()) return;
  }
  const std::int32_t champ = genre.Champ("NumeroCalendrier");
  // A negative index means the genre has no such field; it must be caught before it is cast to an
  // unsigned array index.
  if (champ < 0) return;
  std::uint32_t calendrier = 0;
  // Memoire is the field's offset inside the record buffer. Copying the four bytes avoids reading
  // through a pointer that may not be aligned for a std::uint32_t.
  std::memcpy(&calendrier, table->Article() + genre.Champs[static_cast<std::size_t>(champ)].Memoire, 4);
  // With ancien 3 and nouveau 7, a class on calendar 3 moves to 7 and a class on calendar 5 is
  // left alone.
  if (calendrier != ancien) return;
  (void)ModifierCalendrierClasseCourante(table, nouveau, nullptr, 0);  // the walk goes on whatever it answers
}

bool ModifierProfPrincipalDeClasse(TNetBase* base, std::uint32_t classe, std::uint32_t professeur, bool second) {
  TNetGenre* table = TableClasse(base);
  if (table == nullptr) return false;
  TResultatParCode* r = nullptr;
  const bool fait = ProcedureClasseParNumero(table, classe, &r, [&](TResultatParCode** resultat) {
    // Only the target field depends on second. The mode is not given, so the default from the
    // declarations applies.
    return second ? ModifierProfPrincipal2ClasseCourante(table, professeur, resultat)
                  : ModifierProfPrincipalClasseCourante(table, professeur, resultat);
  });
  // The result object is released on success and failure alike, since this function hands back
  // only the bool.
  Liberer(r);
  return fait;
}

}  // namespace brevanor
