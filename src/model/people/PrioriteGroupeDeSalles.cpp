/*
 * Keeps, for each room group, a ranked list of the teachers and classes that use it, stored as
 * rows of (group, genre, resource, priority). The static tables near the top describe fields,
 * indexes, verifiers and orders to the generic record engine through one TGenreTable, which also
 * receives the merge, delete and verification functions. Callers use the free procedures, which
 * build an order on the open table and run it; a creation from parameters ends in the same
 * on-model order as a direct one. The recomputation reads the timetable, compares it with the
 * stored list and, when they differ, replaces the list by one order.
 */
#include "model/people/PrioriteGroupeDeSalles.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TPR = TypePrioriteRessourceGroupeDeSalles;

// The position in this array is the genre value: 0 teacher, 1 group, 2 class, 3 class part, 4
// room. The resource reference and prioTableRessources both depend on it, so reordering the names
// would point existing rows at other tables.
constexpr std::array<const char*, 5> prioGenresRessources{"PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE",
                                                          "SALLE"};

// Positions of the fields in prioChamps. The index keys, verifiers, dump and priority order refer
// to fields by these values, so both lists must change together.
enum : std::uint8_t { prioIdent, prioGroupe, prioRessource, prioGenre, prioPriorite };

// The resource has no fixed table: the row's genre field picks one from prioGenresRessources. A
// row (genre 2, resource 15) names class 15, while (genre 0, resource 15) names teacher 15.
constexpr TChampGenre prioChampRessource() {
  TChampGenre c = ChampReferenceSelon("Ressource", offsetof(TPR, Ressource), 8, prioGenre, prioGenresRessources,
                                      "Ressource référencée inexistante", 42);
  c.Requise = true;
  return c;
}

constexpr std::array prioChamps{
    ChampEntier("Ident", offsetof(TPR, Ident), 0),
    ChampReference("GroupeDeSalles", offsetof(TPR, GroupeDeSalles), 4, "SALLE", "GroupeDeSalles référencé inexistant",
                   39, true),
    prioChampRessource(),
    ChampEntier("GenreRessource", offsetof(TPR, GenreRessource), 12, 1),
    ChampEntier("PrioriteRessource", offsetof(TPR, PrioriteRessource), 16),
};
// Key 3 finds one row from its full identity; the existence test and the merge look for duplicates
// with it. The priority is not part of it, so the same resource with another priority is still the
// same row.
constexpr std::array<std::uint8_t, 3> prioCle3{prioGroupe, prioGenre, prioRessource};
// Key 4 sorts a group's rows by genre, then priority. PrioritesDuGroupeDeSalles returns its list
// in ranking order only because it walks this index.
constexpr std::array<std::uint8_t, 3> prioCle4{prioGroupe, prioGenre, prioPriorite};
constexpr std::array prioIndex{TIndexGenre{3, prioCle3, true}, TIndexGenre{4, prioCle4, false}};
// The group is an existing room, not the no-room record, that may hold more than one course
// at a time.
bool prioGroupeCorrect(TNetGenre* table, const void* article) {
  TNetBase* base = table->GetBase();
  const std::uint32_t groupe = static_cast<const TypePrioriteRessourceGroupeDeSalles*>(article)->GroupeDeSalles;
  IRessourcesClasses* classes = RessourcesClasses(base);
  auto* salles = base != nullptr ? dynamic_cast<TNetQo*>(base->TableParNom("SALLE")) : nullptr;
  // Without the resource interface the room table is asked directly, and there number 0 and a
  // closed table both count as a missing room.
  const bool existe = classes != nullptr ? classes->Existe(4, groupe)
                                         : groupe != 0 && salles != nullptr && salles->Curseur() != nullptr &&
                                               TypeQo::Existe(salles->Curseur(), groupe);
  if (!existe) return false;
  IRessourcesRelations* ressources =
      base != nullptr && base->Contexte() != nullptr ? ServicesRelations(*base->Contexte(), base->GetNumero()).Ressources
                                                     : nullptr;
  // With no relations interface to give the capacity, an existing room is accepted; otherwise a
  // capacity of 1 is refused and 2 passes.
  return ressources == nullptr || ressources->NombreSimultane(4, groupe) > 1;
}

constexpr TVerificateurGenre prioVerificateurGroupe() {
  TVerificateurGenre v{prioGroupe, "NumeroGroupeDeSalles", "TOrdreSupprimerPrioriteRessourceGroupeDeSalles", true};
  v.Correct = &prioGroupeCorrect;
  return v;
}

constexpr std::array prioVerificateurs{
    prioVerificateurGroupe(),
    TVerificateurGenre{prioRessource, "NumeroRessource", "TOrdreSupprimerPrioriteRessourceGroupeDeSalles", true},
};
constexpr std::array prioDump{
    TElementDump{"Salle = %d;", prioGroupe},
    TElementDump{"Ressource = %d;", prioRessource},
    TElementDump{"GenreRessource = '%s';", prioGenre, &LibelleGenreRessourceDump},
    TElementDump{"PrioriteRessource = '%d';", prioPriorite},
};

// The merge of another base: the highest priority of each (group, genre) noted before the
// first record (unless the merge mode is 3), kept in the base's context under the table's
// address until the merge ends.
struct TPrioritesMaxFusion : TContexteApplication::IExtension {
  std::map<std::pair<std::uint32_t, std::uint8_t>, std::uint32_t> Max;
};
inline constexpr std::uint8_t prioModeFusionSansDecalage = 3;

TContexteApplication* prioContexte(TNetGenre* table) {
  return table != nullptr && table->GetBase() != nullptr ? table->GetBase()->Contexte() : nullptr;
}

// Before a merge: each group's highest priority per genre is noted in the base's context
// (unless the merge keeps the priorities as they are); it is let go after the merge.
TResultat* prioApresFusion(TNetGenre* table, TNetParametresFusion*) {
  // Dropping the extension destroys the noted maxima, so they cannot shift the priorities of a
  // later merge into the same table.
  if (TContexteApplication* contexte = prioContexte(table)) contexte->DefinirExtension(table, nullptr);
  return nullptr;
}

TResultat* prioAvantFusion(TNetGenre* table, TNetGenre*, TNetParametresFusion* parametres) {
  TContexteApplication* contexte = prioContexte(table);
  if (contexte == nullptr) return nullptr;
  // Any earlier note goes first, so that the early returns below leave none behind. prioFusionner
  // then finds no maxima and keeps the source priorities unchanged.
  contexte->DefinirExtension(table, nullptr);
  if (parametres == nullptr || parametres->Options == prioModeFusionSansDecalage || table->Curseur() == nullptr)
    return nullptr;
  auto maxima = std::make_unique<TPrioritesMaxFusion>();
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseurAuDebut(curseur, table->Curseur(), 4);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    const auto& a = *static_cast<const TPR*>(article);
    // A pair met for the first time starts at 0, so the maximum builds up whatever order the rows
    // come in: priorities 1, 2 and 5 for one pair leave 5.
    std::uint32_t& m = maxima->Max[{a.GroupeDeSalles, a.GenreRessource}];
    m = std::max(m, a.PrioriteRessource);
  }
  contexte->DefinirExtension(table, std::move(maxima));
  return nullptr;
}

// One source record: group and resource found again by ident (a record naming what was not
// copied is skipped), the priority raised past the group's noted highest one; an existing
// (group, genre, resource) is kept as it is.
TResultat* prioFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (depuis == nullptr) return nullptr;
  const TGenreTable& g = GenrePrioriteRessourceGroupeDeSalles;
  // The network form carries the record between the bases: the first conversion is made with the
  // source base, the second with this one, because record numbers of one base mean nothing in the
  // other. If either fails, the record is passed over without an error.
  std::vector<std::uint8_t> reseau(g.TailleReseau);
  TPR a;
  if (!ConvertirVersReseau(g, depuis->GetBase(), source, reseau.data()) ||
      !ConvertirVersMemoire(g, table->GetBase(), reseau.data(), &a))
    return nullptr;
  TPR cle = a;
  // The test comes before the priority is changed, which is possible because key 3 does not
  // contain it. The row already here wins over the source one.
  if (table->ChercherCle(3, &cle) != 0) return nullptr;
  if (TContexteApplication* contexte = prioContexte(table)) {
    if (auto* maxima = dynamic_cast<TPrioritesMaxFusion*>(contexte->Extension(table))) {
      const auto m = maxima->Max.find({a.GroupeDeSalles, a.GenreRessource});
      // The noted maximum is not updated during the merge, so all the source rows of a pair move
      // by the same amount and keep their order. With a maximum of 5, source priorities 1 and 2
      // become 7 and 8; a pair not noted moves by 1.
      a.PrioriteRessource += (m != maxima->Max.end() ? m->second : 0) + 1;
    }
  }
  std::uint32_t numero = 0;
  return table->Creer(&a, numero);
}

// Declared ahead because prioOrdres stores its address.
TResultat* prioSupprimer(TOrdreDBReseauModal* ordre);

using F = FormeOrdre;
constexpr std::span<const TChampGenre> prioC{prioChamps};
// The creation from parameters is not listed here, as it is a class of its own with published
// properties. The delete order has its own handler to protect the blank record, and the last entry
// changes the priority field alone.
constinit const TClasseOrdreGenre prioOrdres[] = {
    {"TOrdreCreerPrioritesRessourceGroupeDeSallesParDefaut", &GenrePrioriteRessourceGroupeDeSalles, prioC,
     F::ParDefaut},
    {"TOrdreCreerPrioriteRessourceGroupeDeSallesSurModele", &GenrePrioriteRessourceGroupeDeSalles, prioC,
     F::CreerSurModele},
    {"TOrdreSupprimerPrioriteRessourceGroupeDeSalles", &GenrePrioriteRessourceGroupeDeSalles, prioC, F::Supprimer,
     -1, nullptr, nullptr, {}, &prioSupprimer},
    {"TOrdreSupprimerTableauDePrioritesRessourceGroupeDeSalles", &GenrePrioriteRessourceGroupeDeSalles, prioC,
     F::SupprimerTableau, -1, nullptr, "TOrdreSupprimerPrioriteRessourceGroupeDeSalles"},
    {"TOrdreModifierPrioriteRessourcePrioriteRessourceGroupeDeSalles", &GenrePrioriteRessourceGroupeDeSalles, prioC,
     F::ModifierChamp, prioPriorite, "Priorite"},
};

// The last value of each entry is the index used with GetCardinal and SetCardinal: 0 group, 1
// resource, 2 genre, 3 priority. The creation procedure, the conversions and Traiter all rely on
// this numbering.
constexpr TProprieteDeclaree prioProprietesCreer[] = {
    {"NumeroGroupeDeSalles", "CARDINAL", tkInteger, nullptr, true, 0},
    {"NumeroRessource", "CARDINAL", tkInteger, nullptr, true, 1},
    {"_GenreRessource", "CARDINAL", tkInteger, nullptr, true, 2},
    {"PrioriteRessource", "CARDINAL", tkInteger, nullptr, true, 3},
};

// The protected blank record: group 0, resource 0, genre 2.
bool prioEstParDefaut(const TPR& a) { return a.GroupeDeSalles == 0 && a.Ressource == 0 && a.GenreRessource == 2; }

TResultat* prioSupprimer(TOrdreDBReseauModal* ordre) {
  auto* o = static_cast<TOrdreDBReseauUnitaire*>(ordre);
  const std::uint32_t numero = o->GetNumeroCible();
  return o->TraiterForme(ModulePrioriteRessourceGroupeDeSalles, 9, numero, [&] {
    // The order must stand on the target before its buffer is copied, since the protection test
    // below reads that copy.
    o->AllerAExistant(numero);
    TPR a;
    std::memcpy(&a, o->Tampon(), sizeof a);
    // Boolean 0 is the force flag set by SupprimerPrioriteRessourceGroupeDeSalles. Without it the
    // blank record is refused with code 38.
    if (!o->GetBooleen(0) && prioEstParDefaut(a)) LeverErreurParCode(38, numero);
    // The checks above run even when the order does not write.
    if (o->AvecEcriture()) o->EcrireSuppression(numero);
  });
}

TNetQo* prioTableRessources(TNetBase* base, std::uint8_t genre) {
  // An unknown genre (5 or more), a missing table and a closed one all give null, which
  // prioConvertir turns into a conversion error.
  if (base == nullptr || genre >= prioGenresRessources.size()) return nullptr;
  auto* t = dynamic_cast<TNetQo*>(base->TableParNom(prioGenresRessources[genre]));
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The value at published index n, not 0, as the ident (or back as the number) of a record
// of the table given; one that converts to nothing sets the conversion error.
void prioConvertir(TOrdreDBReseauModal* o, std::int32_t n, TNetQo* table, bool versIdent) {
  const std::uint32_t v = o->GetCardinal(n);
  // Zero stands for no record and passes through both ways without an error.
  if (v == 0) return;
  std::uint32_t r = 0;
  if (table == nullptr || !(versIdent ? table->IdentDeNumero(v, r) : table->NumeroDIdent(v, r)) || r == 0) {
    // The failure is only noted here; for a creation, Traiter refuses later with code 11. The
    // value becomes 0 so that an ident is never taken for a number of this base.
    o->SetErreurConversion(true);
    r = 0;
  }
  o->SetCardinal(n, r);
}

TOrdreDBReseauModal* prioOrdre(TNetQo* table, std::string_view classe, std::uint8_t mode,
                               TArrayOfNumero* tableau = nullptr) {
  return table != nullptr ? CreerOrdreGenre(GenrePrioriteRessourceGroupeDeSalles, classe, table, mode, tableau)
                          : nullptr;
}

TOrdreGenreCreation* prioOrdreSurModele(TNetQo* table, const TPR& modele, std::uint8_t mode) {
  auto* o = static_cast<TOrdreGenreCreation*>(prioOrdre(table, "TOrdreCreerPrioriteRessourceGroupeDeSallesSurModele", mode));
  if (o != nullptr) {
    // The model is copied byte by byte into the order, so the caller's record need not outlive
    // this call.
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  return o;
}

// A creation procedure's answer: the order succeeded and its record exists, then current.
bool prioCreerEtAller(TNetBase*, TOrdreDBReseauModal* ordre, TResultatParCode** resultat) {
  return ExecuterCreationGenre(ordre, resultat);
}

}  // namespace

// The change of a group's list: its records deleted, then the lists created with the
// priorities 1, 2, ... by genre, in one transaction of the order path. Made by the
// recomputation only; it never travels.
class TOrdreRecalculPrioritesGroupeDeSalles : public TOrdreDBReseauModal {
  BV_CLASSE(TOrdreRecalculPrioritesGroupeDeSalles)

 public:
  TOrdreRecalculPrioritesGroupeDeSalles() = default;
  // Both lists are taken by value and moved in, so the order owns its data and the caller can go
  // on using its own copies.
  TOrdreRecalculPrioritesGroupeDeSalles(TNetQo* table, std::uint32_t groupe, std::vector<std::uint32_t> anciens,
                                        std::array<std::vector<std::uint32_t>, 2> listes)
      : TOrdreDBReseauModal(table, 0), Groupe(groupe), Anciens(std::move(anciens)), Listes(std::move(listes)) {}

  TResultat* Traiter() override {
    return TraiterForme(ModulePrioriteRessourceGroupeDeSalles, 5, Groupe, [this] {
      // The deletion has to come first: a resource that stays in the list is created again with
      // the same group, genre and number, and its old row would still hold that key.
      if (!Anciens.empty()) {
        TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
        for (std::uint32_t n : Anciens) tableau->Ajouter(n);
        prioOrdre(Table(), "TOrdreSupprimerTableauDePrioritesRessourceGroupeDeSalles", Mode, tableau.get())
            ->ExecuterEnLocal();
      }
      // Listes[0] is written with genre 0 (teachers) and Listes[1] with genre 2 (classes); the
      // recomputation fills its arrays with the same two positions.
      constexpr std::array<std::uint8_t, 2> genres{0, 2};
      for (std::size_t k = 0; k < genres.size(); ++k) {
        // The ranking restarts for each genre. Teachers {7, 9} and classes {3} give teacher 7
        // priority 1, teacher 9 priority 2 and class 3 priority 1.
        std::uint32_t priorite = 0;
        for (std::uint32_t ressource : Listes[k]) {
          TPR m;
          m.GroupeDeSalles = Groupe;
          m.Ressource = ressource;
          m.GenreRessource = genres[k];
          m.PrioriteRessource = ++priorite;
          (void)prioOrdreSurModele(Table(), m, Mode)->ExecuterEnLocal(0);
        }
      }
    });
  }

 private:
  std::uint32_t Groupe = 0;
  // Record numbers of the rows to delete, not resource numbers.
  std::vector<std::uint32_t> Anciens;
  // Resource numbers in ranking order, teachers then classes; the position in the list becomes the
  // priority.
  std::array<std::vector<std::uint32_t>, 2> Listes;
};

BV_DEFINIR_CLASSE(TOrdreRecalculPrioritesGroupeDeSalles, TOrdreDBReseauModal)
BV_DEFINIR_CLASSE_COMPLETE(TOrdreCreerPrioriteRessourceGroupeDeSalles, TOrdreDBReseauCreation, ::brevanor::TClasse,
                           prioProprietesCreer)

constinit const TGenreTable GenrePrioriteRessourceGroupeDeSalles{
    .Nom = "PRIORITERESSOURCEGROUPEDESALLES",
    .ClasseTable = "TNetPrioriteRessourceGroupeDeSalles",
    .Module = ModulePrioriteRessourceGroupeDeSalles,
    .TailleMemoire = sizeof(TPR),
    .TailleReseau = 20,
    .Champs = prioChamps,
    .Index = prioIndex,
    .Verificateurs = prioVerificateurs,
    .Dump = prioDump,
    .Ordres = prioOrdres,
    .Fusionner = &prioFusionner,
    .AvantFusion = &prioAvantFusion,
    .ApresFusion = &prioApresFusion,
};

// ---------------------------------------------------------------------------
// Creation from parameters

void TOrdreCreerPrioriteRessourceGroupeDeSalles::SerialiserModeRequete(IFormatter* f) {
  // Group and resource travel as idents, so the local numbers are kept aside and put back once
  // written; the order can then still run or be sent again with them.
  const std::uint32_t groupe = GetCardinal(0), ressource = GetCardinal(1);
  prioConvertir(this, 0, prioTableRessources(Base(), 4), true);
  // The genre at index 2 chooses the table and is itself never converted, so it can be read before
  // and after the conversion.
  prioConvertir(this, 1, prioTableRessources(Base(), static_cast<std::uint8_t>(GetCardinal(2))), true);
  TOrdreDBReseauCreation::SerialiserModeRequete(f);
  SetCardinal(0, groupe);
  SetCardinal(1, ressource);
}

void TOrdreCreerPrioriteRessourceGroupeDeSalles::DeserialiserModeRequete(IFormatter* f) {
  TOrdreDBReseauCreation::DeserialiserModeRequete(f);
  // The conversion can only follow the inherited read, which brings in the idents and the genre
  // that tells the resource's table.
  prioConvertir(this, 0, prioTableRessources(Base(), 4), false);
  prioConvertir(this, 1, prioTableRessources(Base(), static_cast<std::uint8_t>(GetCardinal(2))), false);
}

TResultat* TOrdreCreerPrioriteRessourceGroupeDeSalles::Traiter() {
  // Cleared first, so that a refused or repeated run does not leave the number of an earlier
  // creation.
  NumeroCree = 0;
  // A group or resource that could not be converted stops the creation here, before its zero could
  // reach a record.
  if (ErreurConversion) return Creer<TResultatParCode>(ModulePrioriteRessourceGroupeDeSalles, 11, NumeroAucun);
  TPR m;
  m.GroupeDeSalles = GetCardinal(0);
  m.Ressource = GetCardinal(1);
  m.GenreRessource = static_cast<std::uint8_t>(GetCardinal(2));
  m.PrioriteRessource = GetCardinal(3);
  // The work is handed to the on-model order, so both ways of creating a row share the same
  // processing.
  TPossede<TOrdreGenreCreation> surModele(prioOrdreSurModele(Table(), m, Mode));
  if (!surModele) return Creer<TResultatParCode>(ModulePrioriteRessourceGroupeDeSalles, 5, NumeroAucun);
  TResultat* r = surModele->Executer();
  // The number must be read before returning, because the inner order is released at the end of
  // this method.
  NumeroCree = surModele->GetNumeroCree();
  return r;
}

// ---------------------------------------------------------------------------
// Lookups

TNetGenre* TablePrioritesGroupeDeSalles(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenrePrioriteRessourceGroupeDeSalles.Nom);
  // A table that is present but not open counts as absent, so callers need a single null test
  // before using its cursor.
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool ExistePrioriteRessourceGroupeDeSalles(TNetBase* base, std::uint32_t groupe, std::uint8_t genre,
                                           std::uint32_t ressource) {
  TNetGenre* t = TablePrioritesGroupeDeSalles(base);
  if (t == nullptr) return false;
  TPR cle;
  cle.GroupeDeSalles = groupe;
  cle.GenreRessource = genre;
  cle.Ressource = ressource;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  // A positive answer also makes the row found current, so the table's position changes, unlike
  // with LirePrioriteGroupeDeSalles.
  return n != 0 && t->AllerA(n);
}

bool LirePrioriteGroupeDeSalles(TNetBase* base, std::uint32_t numero, TypePrioriteRessourceGroupeDeSalles& article) {
  TNetGenre* t = TablePrioritesGroupeDeSalles(base);
  if (t == nullptr || numero == 0 || !TypeQo::Existe(t->Curseur(), numero)) return false;
  // The caller's position is saved and restored around the read, so this can be used in the middle
  // of a walk or before an order on the current row.
  t->EmpilerPosition();
  (void)t->AllerA(numero);
  std::memcpy(&article, t->Article(), sizeof article);
  t->DepilerPosition();
  return true;
}

std::vector<std::uint32_t> PrioritesDuGroupeDeSalles(TNetBase* base, std::uint32_t groupe) {
  std::vector<std::uint32_t> liste;
  TNetGenre* t = TablePrioritesGroupeDeSalles(base);
  if (t == nullptr) return liste;
  TPR cle;
  cle.GroupeDeSalles = groupe;
  // Genre 0 is the lowest, so the cursor opens at the teachers of the group and goes on to its
  // classes.
  cle.GenreRessource = 0;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, t->Curseur(), 4, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    // Index 4 keeps a group's rows together, so the first row of another group ends the list.
    if (static_cast<const TPR*>(article)->GroupeDeSalles != groupe) break;
    liste.push_back(curseur.Numero);
  }
  return liste;
}

std::vector<std::uint32_t> PrioritesDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  std::vector<std::uint32_t> liste;
  TNetGenre* t = TablePrioritesGroupeDeSalles(base);
  if (t == nullptr) return liste;
  TypeCurseurQo curseur;
  // Both indexes begin with the group, so a search by resource has to read the whole table. The
  // numbers come out in ascending order of group.
  TypeQo::OuvrirCurseurAuDebut(curseur, t->Curseur(), 3);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    const auto& a = *static_cast<const TPR*>(article);
    if (a.GenreRessource == genre && a.Ressource == ressource) liste.push_back(curseur.Numero);
  }
  return liste;
}

// ---------------------------------------------------------------------------
// Procedures

bool CreerPrioriteRessourceGroupeDeSallesSurModele(TNetBase* base, const TypePrioriteRessourceGroupeDeSalles& modele,
                                                   TResultatParCode** resultat, std::uint8_t mode) {
  return prioCreerEtAller(base, prioOrdreSurModele(TablePrioritesGroupeDeSalles(base), modele, mode), resultat);
}

bool CreerPrioriteRessourceGroupeDeSalles(TNetBase* base, std::uint32_t groupe, std::uint32_t ressource,
                                          std::uint8_t genre, std::uint32_t priorite, TResultatParCode** resultat,
                                          std::uint8_t mode) {
  TNetGenre* t = TablePrioritesGroupeDeSalles(base);
  // Unlike the on-model procedure, this one uses the order with published parameters, whose group
  // and resource are turned into idents when it is serialised.
  TOrdreDBReseauModal* o = t != nullptr ? Creer<TOrdreCreerPrioriteRessourceGroupeDeSalles>(t, mode) : nullptr;
  if (o != nullptr) {
    o->SetCardinal(0, groupe);
    o->SetCardinal(1, ressource);
    o->SetCardinal(2, genre);
    o->SetCardinal(3, priorite);
  }
  return prioCreerEtAller(base, o, resultat);
}

bool SupprimerPrioriteRessourceGroupeDeSalles(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat,
                                              std::uint8_t mode) {
  TOrdreDBReseauModal* o =
      prioOrdre(TablePrioritesGroupeDeSalles(base), "TOrdreSupprimerPrioriteRessourceGroupeDeSalles", mode);
  // Sets the flag that prioSupprimer reads to allow the deletion of the blank record.
  if (o != nullptr) o->SetBooleen(0, forcerSiParDefaut);
  return ExecuterOrdreGenre(o, resultat);
}

bool SupprimerTableauDePrioritesRessourceGroupeDeSalles(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                                        TResultatParCode** resultat, std::uint8_t mode) {
  // The order receives a plain pointer to this array, which therefore has to live until the
  // execution below has returned.
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (std::uint32_t n : numeros) tableau->Ajouter(n);
  return ExecuterOrdreGenre(prioOrdre(TablePrioritesGroupeDeSalles(base),
                                      "TOrdreSupprimerTableauDePrioritesRessourceGroupeDeSalles", mode, tableau.get()),
                            resultat);
}

bool ModifierPrioriteRessourceGroupeDeSalles(TNetBase* base, std::uint32_t priorite, TResultatParCode** resultat,
                                             std::uint8_t mode) {
  TOrdreDBReseauModal* o = prioOrdre(TablePrioritesGroupeDeSalles(base),
                                     "TOrdreModifierPrioriteRessourcePrioriteRessourceGroupeDeSalles", mode);
  // Index 0 is the order's only parameter here, the one named "Priorite".
  if (o != nullptr) o->SetCardinal(0, priorite);
  return ExecuterOrdreGenre(o, resultat);
}

// ---------------------------------------------------------------------------
// Recomputation

TResultat* RecalculerPrioritesGroupeDeSalles(TNetBase* base, std::uint32_t groupe,
                                             std::vector<std::uint32_t>* professeurs,
                                             std::vector<std::uint32_t>* classes,
                                             const TypeDomaineHebdomadaire& semaines) {
  TNetGenre* t = TablePrioritesGroupeDeSalles(base);
  // Without an open table there is nothing to recompute; the answer is the same as for success and
  // the output lists are left untouched.
  if (t == nullptr) return nullptr;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  // When the caller wants lists back, the work goes on to the end even if the stored ranking is
  // already right.
  const bool sortie = professeurs != nullptr || classes != nullptr;
  IRessourcesClasses* ressources = RessourcesClasses(base);
  // By genre (0 teachers, 1 classes): the weeks of each resource in the group's courses,
  // and those within the set asked.
  std::array<std::map<std::uint32_t, TypeDomaineHebdomadaire>, 2> concernees, demandees;
  for (std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, 4, groupe)) {
    const std::uint32_t cours = TRelationCoursRessource::GetNumeroCours(base, relation);
    // Parent courses are left out, as are courses with no possible week in the year; neither makes
    // a resource count as a user of the group.
    if (TCours::GetParente(base, cours) == PC_CoursPere) continue;
    if ((TCours::GetDomainePotentiel(base, cours) & annee).EstVide()) continue;
    // The weeks in which the group itself takes part in the course, which may be fewer than the
    // weeks of the course.
    const TypeDomaineHebdomadaire domaine = TRelationCoursRessource::GetDomaine(base, relation) & annee;
    for (std::uint32_t autre : TRelationCoursRessource::RelationsDuCours(base, cours)) {
      std::uint8_t genre = 0;
      std::uint32_t ressource = 0;
      if (!TRelationCoursRessource::GetRessource(base, autre, genre, ressource)) continue;
      std::size_t k = 0;
      if (genre == 0) {
        k = 0;
      } else if (genre == 2) {
        k = 1;
      } else if (genre == 3 && ressources != nullptr) {
        // A class part counts for its whole class, so two parts of one class make a single entry.
        // Groups and rooms are passed over, and so are parts when the resource interface is
        // missing.
        k = 1;
        ressource = ressources->ClasseDePartie(ressource);
        if (ressource == 0) continue;
      } else {
        continue;
      }
      // Only weeks shared with the group matter. If the group has weeks 1 to 10 and a teacher
      // weeks 8 to 20, weeks 8 to 10 remain; with no shared week the resource is not noted.
      const TypeDomaineHebdomadaire dans = TRelationCoursRessource::GetDomaine(base, autre) & domaine;
      if (dans.EstVide()) continue;
      // An entry is made only for a non-empty set of weeks, so later the mere presence of the key
      // tells that a resource is concerned.
      concernees[k][ressource] = concernees[k][ressource] | dans;
      // With weeks 8 to 10 shared and weeks 1 to 5 asked, the teacher stays in the ranking but not
      // in the lists returned.
      if (sortie && !(dans & semaines).EstVide()) demandees[k][ressource] = demandees[k][ressource] | (dans & semaines);
    }
  }
  // The former list, by genre then priority: the resources still concerned keep their order.
  const std::vector<std::uint32_t> anciens = PrioritesDuGroupeDeSalles(base, groupe);
  std::array<std::vector<std::uint32_t>, 2> listes;
  bool change = false;
  for (std::uint32_t n : anciens) {
    TPR a;
    if (!LirePrioriteGroupeDeSalles(base, n, a)) continue;
    const std::size_t k = a.GenreRessource == 0 ? 0 : 1;
    // A row is dropped for a genre other than 0 or 2, for a resource no longer concerned or for
    // one already kept. One such row is enough to have the whole list written again.
    if ((a.GenreRessource != 0 && a.GenreRessource != 2) || concernees[k].count(a.Ressource) == 0 ||
        std::find(listes[k].begin(), listes[k].end(), a.Ressource) != listes[k].end())
      change = true;
    else
      listes[k].push_back(a.Ressource);
  }
  // What was kept has no duplicates and is part of the concerned set, so a different size means a
  // new resource: {9, 7} kept against {7, 9, 12} concerned gives 2 and 3. Gaps in the stored
  // priorities are not a change by themselves.
  for (std::size_t k = 0; k < 2; ++k)
    if (listes[k].size() != concernees[k].size()) change = true;
  if (!change && !sortie) return nullptr;
  // New resources go after the former ones, in ascending number because the map is sorted: {9, 7}
  // with 12 added becomes {9, 7, 12}, so nobody already ranked loses a place to a newcomer.
  for (std::size_t k = 0; k < 2; ++k)
    for (const auto& [ressource, domaine] : concernees[k])
      if (std::find(listes[k].begin(), listes[k].end(), ressource) == listes[k].end()) listes[k].push_back(ressource);
  if (change) {
    // The lists are passed as copies because listes is read again below to fill the outputs.
    TPossede<TOrdreRecalculPrioritesGroupeDeSalles> ordre(
        Creer<TOrdreRecalculPrioritesGroupeDeSalles>(t, groupe, anciens, listes));
    TResultat* r = ordre->Executer();
    // On failure the error goes to the caller and the output lists receive nothing.
    if (!TResultatParCode::EstSucces(r)) return r;
  }
  const std::array<std::vector<std::uint32_t>*, 2> sorties{professeurs, classes};
  // The outputs follow the ranking, limited to resources with a week in the set asked. The numbers
  // are added at the end; whatever the caller's lists already hold stays.
  for (std::size_t k = 0; k < 2; ++k)
    if (sorties[k] != nullptr)
      for (std::uint32_t ressource : listes[k])
        if (demandees[k].count(ressource) != 0) sorties[k]->push_back(ressource);
  return nullptr;
}

TResultat* RecalculerPrioritesGroupeDeSallesCourant(TNetBase* base) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  // With no resource interface or no current room the number is 0, and the function answers nil
  // without touching any list.
  const std::uint32_t salle = classes != nullptr ? classes->NumeroCourant(4) : 0;
  return salle != 0 ? RecalculerPrioritesGroupeDeSalles(base, salle) : nullptr;
}

void InitialiserPrioriteGroupeDeSalles() {
  (void)EnregistrerGenre(GenrePrioriteRessourceGroupeDeSalles);
  // The creation class is absent from the genre's order table, so it needs this registration of
  // its own.
  EnregistrerClasse(TOrdreCreerPrioriteRessourceGroupeDeSalles::ClasseStatique());
}

}  // namespace brevanor
