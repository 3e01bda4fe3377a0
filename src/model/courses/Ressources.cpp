/*
 * Answers questions about a resource given as a genre and a number: whether it exists, its rank,
 * how many simultaneous uses it has, and whether it overlaps or contains another. Records are
 * looked up in the table of the genre when the base has one, and otherwise through the class
 * services. ClasseDeGenreRessource turns a genre into the metaclass whose operations do the work,
 * so the genre is checked before the metaclass is used. Cursors are shared state: functions that
 * move one take a TPositionGardee first. The last functions gather the classes taking part in
 * courses, through parts and nested groups.
 */
#include "model/courses/Ressources.h"

#include <array>
#include <set>
#include <span>
#include <stdexcept>

#include "containers/TypesIndex.h"
#include "core/services/Qo.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// Never returns, which is why the value-returning operations that call it have no return
// statement. The message joins the class name and the operation with a dot, so it names the
// metaclass that lacks the override.
[[noreturn]] void ressourcesAbstraite(const TClasse& classe, const char* operation) {
  throw std::logic_error(std::string(classe.Nom()) + "." + operation + " : opération abstraite");
}

bool ressourcesGenreValide(std::uint8_t genre) { return genre < NombreGenresRessources; }

// The table of a genre 0..4 (high bit not dropped: 0x80 is another genre).
TNetGenre* ressourcesTable(TNetBase* base, std::uint8_t genre) {
  // Both a genre out of range and a genre without a table in this base give null, so callers must
  // be ready for null even with a valid genre.
  return ressourcesGenreValide(genre) ? GenresRessourcesEx.Table(base, genre) : nullptr;
}

// A record of the kind exists: in its table when the base has it, else as the class
// services know it (the empty record included).
bool ressourcesExiste(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  if (numero == 0) return false;
  // When the table is there its answer is final; the class services are not asked for a second
  // opinion.
  if (TNetGenre* t = ressourcesTable(base, genre)) return t->Existe(numero);
  IRessourcesClasses* c = RessourcesClasses(base);
  // The second test is needed because a link's Existe may leave out the empty record, as the
  // teacher link does. If NumeroVide is 12, Existe(0, 12) is false there, but 12 is still accepted
  // here.
  return c != nullptr && (c->Existe(genre, numero) || c->NumeroVide(genre) == numero);
}

bool ressourcesEstVide(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  // Number 0 is refused first, because NumeroRessourceVide answers 0 when it knows no empty
  // record.
  return numero != 0 && ressourcesExiste(base, genre, numero) && NumeroRessourceVide(base, genre) == numero;
}

// NombreDOccurences of a teacher or a room through the class services (1 without them).
std::uint32_t ressourcesOccurences(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  IRessourcesClasses* c = RessourcesClasses(base);
  return c != nullptr ? c->NombreDOccurences(genre, numero) : 1;
}

std::uint32_t ressourcesClasseDePartie(TNetBase* base, std::uint32_t partie) {
  IRessourcesClasses* c = RessourcesClasses(base);
  return c != nullptr ? c->ClasseDePartie(partie) : 0;
}

bool ressourcesExisteDans(TNetBase* base, const char* nom, std::uint32_t numero) {
  TNetGenre* t = TableDuGenre(base, nom);
  // For kinds outside the five genres, found by table name. The cursor is tested before Existe, so
  // a table without one counts as holding no record.
  return t != nullptr && t->Curseur() != nullptr && numero != 0 && t->Existe(numero);
}

// Whether room A holds room B at some depth of room groups (a cycle of a corrupt base raises
// ECycleGroupesSalles).
bool ressourcesSalleDansGroupe(TNetBase* base, std::uint32_t groupe, std::uint32_t salle) {
  // A room is not inside itself, so equal numbers end here without a walk. Note the order of the
  // arguments: SalleDansGroupe takes the inner room before the group.
  return groupe != salle && TRelationSalles::SalleDansGroupe(base, salle, groupe);
}

// The classes of a group's components; sub-groups walked once each.
void ressourcesClassesDuGroupe(TNetBase* base, std::uint32_t groupe, std::set<std::uint32_t>& groupesVus,
                               TypeTableauIndices& classes) {
  // Marks the group before going down, so groups that hold each other end the recursion: if 5
  // holds 7 and 7 holds 5, the second arrival at 5 returns at once. A group reached by two paths
  // is also walked once.
  if (!groupesVus.insert(groupe).second) return;
  // The components are copied first and handled after the walk, so the recursion does not start a
  // new walk of the relation inside the callback of this one.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> composantes;
  (void)TRelationGroupeComposante::ParcourirComposantesGroupe(base, groupe,
                                                              [&](std::uint8_t genre, std::uint32_t composante) {
                                                                composantes.emplace_back(genre, composante);
                                                                return 0u;
                                                              });
  for (const auto& [genre, composante] : composantes) {
    if (genre == GenreClasse) (void)classes.Ajouter(composante);
    // A part counts through its class; a part for which no class is known adds nothing.
    if (genre == GenrePartieDeClasse)
      if (const std::uint32_t c = ressourcesClasseDePartie(base, composante); c != 0) (void)classes.Ajouter(c);
    if (genre == GenreGroupe) ressourcesClassesDuGroupe(base, composante, groupesVus, classes);
  }
}

// The pair tests after the common steps; contient chooses the one-way table.
bool ressourcesComparer(TNetBase* base, std::uint8_t genreA, std::uint32_t a, std::uint8_t genreB, std::uint32_t b,
                        bool contient) {
  // Also refuses genres out of range, so the switch below meets valid genres of one family only.
  if (GenresIncomparables(genreA, genreB)) return false;
  // Comes after the genre test, so two equal pairs of an invalid genre still compare as false.
  if (genreA == genreB && a == b) return true;
  const auto composante = [&](std::uint32_t groupe, std::uint8_t genre, std::uint32_t n) {
    return TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, genre, n);
  };
  switch (genreA) {
    case GenreGroupe:
      // Two different groups answer false, even if they share components; only a class or a part
      // can match a group here.
      return genreB != GenreGroupe && composante(a, genreB, b);
    case GenreClasse:
      // A class that is a component of a group overlaps it but does not contain it, hence false
      // when contient is set. With class 3 in group 8, RessourcesSeRecoupent(class 3, group 8) is
      // true and RessourceContient is false.
      if (genreB == GenreGroupe) return !contient && composante(b, genreA, a);
      // Two different classes fall to false here, as genreB is then not a part.
      return genreB == GenrePartieDeClasse && ressourcesClasseDePartie(base, b) == a;
    case GenrePartieDeClasse:
      if (genreB == GenreGroupe) return !contient && composante(b, genreA, a);
      if (genreB == GenreClasse) return ressourcesClasseDePartie(base, a) == b;
      return TRelationPartiesDeClasse::SontPartiesLiees(base, a, b);
    case GenreSalle:
      // Containment looks downwards from a only; overlap also accepts a lying inside b.
      return ressourcesSalleDansGroupe(base, a, b) || (!contient && ressourcesSalleDansGroupe(base, b, a));
    default:
      return false;  // two different teachers
  }
}

// Indexed by genre, so the order of the names must follow the genre values.
constexpr std::array<const char*, NombreGenresRessources> ressourcesNoms{"Professeur", "Groupe", "Classe",
                                                                         "PartieDivision", "Salle"};

}  // namespace

// ---- The abstract operations
bool TRessourceMeta::Existe(TNetBase*, std::uint32_t) const { ressourcesAbstraite(*this, "Existe"); }
// Reached when a metaclass does not override the operation, TRessource itself included;
// ClasseDeGenreRessource hands that one out for unknown genres.
bool TRessourceMeta::EstVide(TNetBase*, std::uint32_t) const { ressourcesAbstraite(*this, "EstVide"); }
std::uint8_t TRessourceMeta::GetGenre() const { ressourcesAbstraite(*this, "GetGenre"); }
std::uint8_t TRessourceMeta::GetGenreEtendu() const { ressourcesAbstraite(*this, "GetGenreEtendu"); }
std::uint32_t TRessourceMeta::NombreSimultane(TNetBase*, std::uint32_t) const {
  ressourcesAbstraite(*this, "NombreSimultane");
}

BV_DEFINIR_CLASSE_META(TRessource, TClasseNonInstanciable, TRessourceMeta)
BV_DEFINIR_CLASSE_META(TProfesseur, TRessource, TProfesseur::TMeta)
BV_DEFINIR_CLASSE_META(TGroupe, TRessource, TGroupe::TMeta)
BV_DEFINIR_CLASSE_META(TPartieDeClasse, TRessource, TPartieDeClasse::TMeta)
BV_DEFINIR_CLASSE_META(TSalle, TRessource, TSalle::TMeta)
BV_DEFINIR_CLASSE_META(TClique, TRessource, TClique::TMeta)
BV_DEFINIR_CLASSE_META(TPresidentConseil, TRessource, TPresidentConseil::TMeta)
BV_DEFINIR_CLASSE_META(TResponsable, TRessource, TResponsable::TMeta)

// The class of pupils keeps the system's class name, which the C++ metaclass root holds.
const TDivision::TMeta& TDivision::ClasseStatique() {
  // One object for the program, initialised at compile time, so it can be used while other static
  // objects are still being built.
  static constinit const TMeta classe{"TClasse", detail::AccesParent<TRessource>(), detail::FabriqueDe<TDivision>(),
                                      detail::InterfacesDe<TDivision>::entrees,
                                      std::span<const TProprieteDeclaree>{}};
  return classe;
}
const TClasse& TDivision::Classe() const { return ClasseStatique(); }

bool TProfesseur::Existe(TNetBase* base, std::uint32_t n) { return ressourcesExiste(base, GenreProfesseur, n); }
bool TProfesseur::EstVide(TNetBase* base, std::uint32_t n) { return ressourcesEstVide(base, GenreProfesseur, n); }
std::uint32_t TProfesseur::NombreSimultane(TNetBase* base, std::uint32_t n) {
  // 0 for an unknown teacher. For a known one the class services give the count, and without
  // services it is 1.
  return Existe(base, n) ? ressourcesOccurences(base, GenreProfesseur, n) : 0;
}
bool TGroupe::Existe(TNetBase* base, std::uint32_t n) { return ressourcesExiste(base, GenreGroupe, n); }
bool TGroupe::EstVide(TNetBase* base, std::uint32_t n) { return ressourcesEstVide(base, GenreGroupe, n); }
// A group has no count of its own: 1 when it exists, 0 otherwise. Classes and parts follow the
// same rule.
std::uint32_t TGroupe::NombreSimultane(TNetBase* base, std::uint32_t n) { return Existe(base, n) ? 1 : 0; }
bool TDivision::Existe(TNetBase* base, std::uint32_t n) { return ressourcesExiste(base, GenreClasse, n); }
bool TDivision::EstVide(TNetBase* base, std::uint32_t n) { return ressourcesEstVide(base, GenreClasse, n); }
std::uint32_t TDivision::NombreSimultane(TNetBase* base, std::uint32_t n) { return Existe(base, n) ? 1 : 0; }
bool TPartieDeClasse::Existe(TNetBase* base, std::uint32_t n) { return ressourcesExiste(base, GenrePartieDeClasse, n); }
bool TPartieDeClasse::EstVide(TNetBase* base, std::uint32_t n) {
  return ressourcesEstVide(base, GenrePartieDeClasse, n);
}
std::uint32_t TPartieDeClasse::NombreSimultane(TNetBase* base, std::uint32_t n) { return Existe(base, n) ? 1 : 0; }
bool TSalle::Existe(TNetBase* base, std::uint32_t n) { return ressourcesExiste(base, GenreSalle, n); }
bool TSalle::EstVide(TNetBase* base, std::uint32_t n) { return ressourcesEstVide(base, GenreSalle, n); }
std::uint32_t TSalle::NombreSimultane(TNetBase* base, std::uint32_t n) {
  return Existe(base, n) ? ressourcesOccurences(base, GenreSalle, n) : 0;
}
bool TClique::Existe(TNetBase* base, std::uint32_t n) {
  // Cliques are asked of the engine services registered for the base number, not of a table.
  // Without a base, a context or those services, no clique exists.
  IServicesMoteur* moteur =
      base != nullptr && base->Contexte() != nullptr ? ServicesMoteur(*base->Contexte(), base->GetNumero()) : nullptr;
  return moteur != nullptr && moteur->CliqueExiste(n);
}
bool TPresidentConseil::Existe(TNetBase* base, std::uint32_t n) {
  return ressourcesExisteDans(base, "PRESIDENTCONSEIL", n);
}
bool TResponsable::Existe(TNetBase* base, std::uint32_t n) { return ressourcesExisteDans(base, "RESPONSABLE", n); }

// ---- Dispatch by genre
const TRessourceMeta& ClasseDeGenreRessource(std::uint8_t genre) {
  switch (genre) {
    case GenreProfesseur: return TProfesseur::ClasseStatique();
    case GenreGroupe: return TGroupe::ClasseStatique();
    case GenreClasse: return TDivision::ClasseStatique();
    case GenrePartieDeClasse: return TPartieDeClasse::ClasseStatique();
    case GenreSalle: return TSalle::ClasseStatique();
    // The abstract class instead of null: the reference is always valid, but calling Existe on it
    // throws. Callers check the genre beforehand, as ExisteRessource does.
    default: return TRessource::ClasseStatique();
  }
}

const TRessourceMeta& ClasseDeGenreGrille(std::uint8_t genreGrille) {
  // Grid genres are shifted by one: grid genre 1 gives resource genre 0 and 5 gives 4, while 0 and
  // values above the range give the abstract class.
  return genreGrille >= 1 && genreGrille <= NombreGenresRessources
             ? ClasseDeGenreRessource(static_cast<std::uint8_t>(genreGrille - 1))
             : TRessource::ClasseStatique();
}

TNetGenre* TableRessources(TNetBase* base, std::uint8_t genre) { return ressourcesTable(base, genre); }

TNetGenre* TableRessourcesEtendue(TNetBase* base, std::uint8_t genre) {
  // Accepts the wider range of extended genres, which TableRessources refuses.
  return genre < NombreGenresRessourcesEx ? GenresRessourcesEx.Table(base, genre) : nullptr;
}

std::uint32_t IdentRessource(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  return ressourcesGenreValide(genre) ? GenresRessourcesEx.Ident(base, genre, numero) : 0;
}

std::uint32_t NumeroRessourceDIdent(TNetBase* base, std::uint8_t genre, std::uint32_t ident) {
  return ressourcesGenreValide(genre) ? GenresRessourcesEx.Numero(base, genre, ident) : 0;
}

bool ExisteRessource(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  // The range test must come first: for an invalid genre the metaclass is TRessource, whose Existe
  // throws.
  return ressourcesGenreValide(genre) && ClasseDeGenreRessource(genre).Existe(base, numero);
}

std::uint32_t NumeroRessourceVide(TNetBase* base, std::uint8_t genre) {
  IRessourcesClasses* c = ressourcesGenreValide(genre) ? RessourcesClasses(base) : nullptr;
  return c != nullptr ? c->NumeroVide(genre) : 0;
}

// RessourceAuRang and RangRessource both take their index from here, so a rank found by one can be
// given to the other. An invalid genre gets 0.
std::int32_t IndexNomDuGenre(std::uint8_t genre) { return ressourcesGenreValide(genre) ? 3 : 0; }

std::uint32_t NumeroRessourceCourante(TNetBase* base, std::uint8_t genre) {
  TNetGenre* t = ressourcesTable(base, genre);
  if (t == nullptr) return 0;
  const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
  // The cursor may give a number that is no longer a record or never was one, so it is checked
  // before it is handed out.
  return TypeQo::Existe(t->Curseur(), n) ? n : 0;
}

std::uint32_t RessourceAuRang(TNetBase* base, std::uint8_t genre, std::uint32_t rang) {
  TNetGenre* t = ressourcesTable(base, genre);
  return t != nullptr ? TypeQo::ArticleALaPosition(t->Curseur(), rang, IndexNomDuGenre(genre)) : 0;
}

std::uint32_t RangRessource(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  TNetGenre* t = ressourcesTable(base, genre);
  return t != nullptr && numero != 0 ? TypeQo::PositionDeArticle(t->Curseur(), numero, IndexNomDuGenre(genre)) : 0;
}

std::uint32_t RangRessourceCourante(TNetBase* base, std::uint8_t genre) {
  // With no current record the number is 0, which RangRessource turns into rank 0.
  return RangRessource(base, genre, NumeroRessourceCourante(base, genre));
}

std::uint32_t NombreSimultaneRessourceCourante(TNetBase* base, std::uint8_t genre) {
  // The other genres answer 1 without a look at the cursor, even when no record is current; a
  // teacher or a room with no current record gives 0.
  if (genre != GenreProfesseur && genre != GenreSalle) return 1;
  const std::uint32_t n = NumeroRessourceCourante(base, genre);
  return n != 0 ? ressourcesOccurences(base, genre, n) : 0;
}

std::uint32_t NombreSimultaneRessource(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  // Also guards the metaclass call below against an invalid genre.
  if (!ExisteRessource(base, genre, numero)) return 0;
  TNetGenre* t = ressourcesTable(base, genre);
  if (t == nullptr) return ClasseDeGenreRessource(genre).NombreSimultane(base, numero);
  // AllerA moves the table's cursor and the count is read from the current record, so the position
  // is saved before the move. Without this, asking about one teacher would change the current one
  // for the rest of the program.
  const TPositionGardee gardee(t);
  return t->AllerA(numero) ? NombreSimultaneRessourceCourante(base, genre) : 0;
}

std::string NomGenreRessource(std::uint8_t genre) {
  // The range test protects the array access; a genre such as 0x80 gives the placeholder name.
  return ressourcesGenreValide(genre) ? ressourcesNoms[genre] : "???";
}

// ---- Comparing resources
bool GenresIncomparables(std::uint8_t genreA, std::uint8_t genreB) {
  if (!ressourcesGenreValide(genreA) || !ressourcesGenreValide(genreB)) return true;
  // Groups and parts are counted with classes, since these three can share pupils or contain one
  // another. A group and a part are thus comparable, while a teacher and a room are not.
  const auto famille = [](std::uint8_t g) -> std::uint8_t {
    return g == GenreGroupe || g == GenrePartieDeClasse ? std::uint8_t{GenreClasse} : g;
  };
  return famille(genreA) != famille(genreB);
}

bool RessourcesSeRecoupent(TNetBase* base, std::uint8_t genreA, std::uint32_t numeroA, std::uint8_t genreB,
                           std::uint32_t numeroB) {
  return ressourcesComparer(base, genreA, numeroA, genreB, numeroB, false);
}

bool RessourceContient(TNetBase* base, std::uint8_t genreA, std::uint32_t numeroA, std::uint8_t genreB,
                       std::uint32_t numeroB) {
  return ressourcesComparer(base, genreA, numeroA, genreB, numeroB, true);
}

void AjouterClassesDuCours(TNetBase* base, std::uint32_t cours, TypeTableauIndices& classes) {
  TNetGenre* t = TableDuGenre(base, "COURS");
  // An unknown course adds nothing and leaves the list as it was, without moving the cursor.
  if (t == nullptr || t->Curseur() == nullptr || cours == 0 || !t->Existe(cours)) return;
  const TPositionGardee gardee(t);
  if (!t->AllerA(cours)) return;
  // Shared by all the resources of this course, so a sub-group found under two of its groups is
  // walked once. The next course starts with a fresh set.
  std::set<std::uint32_t> groupesVus;
  (void)TRelationCoursRessource::PourChaqueRessourceDuCours(
      base, cours, TypeDomaineHebdomadaire::AnneeEntiere(), OptionsVisiteAucune, [&](const TVisiteRessource& v) {
        // A class is added as it is, a part through its class, a group through its components;
        // other genres are passed over.
        if (v.Genre == GenreClasse) (void)classes.Ajouter(v.Ressource);
        if (v.Genre == GenrePartieDeClasse)
          if (const std::uint32_t c = ressourcesClasseDePartie(base, v.Ressource); c != 0) (void)classes.Ajouter(c);
        if (v.Genre == GenreGroupe) ressourcesClassesDuGroupe(base, v.Ressource, groupesVus, classes);
        return false;
      });
}

void AjouterClassesDesCours(TNetBase* base, const std::vector<std::uint32_t>& cours, TypeTableauIndices& classes) {
  // The results pile up in the one list, which is not emptied first.
  for (std::uint32_t c : cours) AjouterClassesDuCours(base, c, classes);
}

bool RessourcePartageable(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  // More than one simultaneous use is required: a count of 2 is shareable, 1 or 0 is not.
  return (genre == GenreProfesseur || genre == GenreSalle) && NombreSimultaneRessource(base, genre, numero) > 1;
}

bool SallePartageable(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  // Existence is tested apart because an unknown room also counts 0 and would pass the last test.
  // A known room with a count of 0 is shareable here, though RessourcePartageable refuses it.
  return genre == GenreSalle && ExisteRessource(base, genre, numero) &&
         NombreSimultaneRessource(base, genre, numero) != 1;
}

// ---- The table of entries
void TTableRessources::Ajouter(std::uint8_t genre, std::uint32_t numero) {
  // Room is asked for in steps of Pas once the vector is full, the empty one included, before
  // push_back would have to grow it.
  if (Entrees.size() == Entrees.capacity()) Entrees.reserve(Entrees.capacity() + Pas);
  Entrees.push_back({genre, numero});
}

// The swap with an empty temporary gives the memory back, which clear() would not promise; the
// next Ajouter reserves again.
void TTableRessources::Vider() { std::vector<TEntreeRessource>().swap(Entrees); }

}  // namespace brevanor
