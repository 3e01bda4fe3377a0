// The accessors of the class-part table, the class-part services of a base and the merge of
// class parts from another base.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/PartiesDeClasseInterne.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/Publications.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TServicesPartiesEtat = TEtatsParBase<IServicesPartiesDeClasse*>;
// Only the address of this constant matters: reading and installing the services both pass it as
// the key, so the two calls must keep using the same object. Its value is not read here.
const char partiesAccesCle = 0;

// The article is reset before the checks, so a missing table or part number 0 leaves a default
// part in it rather than the caller's old data. Most accessors below read through this function
// and turn a false result into 0, false or an empty text.
bool partiesAccesLire(TNetBase* base, std::uint32_t partie, TypePartieDeClasse& article) {
  article = TypePartieDeClasse{};
  TNetGenre* t = TAccesPartiesDeClasse::Table(base);
  return t != nullptr && t->Curseur() != nullptr && partie != 0 && TypeQo::LireArticle(t->Curseur(), partie, &article);
}

// Every part (in record order) passing the filter.
std::vector<std::uint32_t> partiesAccesFiltrer(TNetBase* base, const std::function<bool(const TypePartieDeClasse&)>& garder) {
  // This is a scan of the whole table, so each list built on it costs one read per record,
  // whatever the number of matches.
  std::vector<std::uint32_t> liste;
  TNetGenre* t = TAccesPartiesDeClasse::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return liste;
  const std::uint32_t n = TypeQo::NombreArticles(t->Curseur());
  TypePartieDeClasse p;
  for (std::uint32_t i = 1; i <= n; ++i) {
    const std::uint32_t numero = TypeQo::LireALaPosition(t->Curseur(), 0, i, &p);
    // The same buffer p is refilled at each turn, so a filter must not keep a reference to it. A
    // position that yields number 0 is skipped without calling the filter.
    if (numero != 0 && garder(p)) liste.push_back(numero);
  }
  return liste;
}

}  // namespace

// The services are kept per context and per base number, so two bases open in the same context can
// have different ones.
IServicesPartiesDeClasse* ServicesDesPartiesDeClasse(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TServicesPartiesEtat::Installe(contexte, &partiesAccesCle, numeroBase);
}

void InstallerServicesPartiesDeClasse(TContexteApplication& contexte, std::int32_t numeroBase,
                                      IServicesPartiesDeClasse* services) {
  TServicesPartiesEtat::Installer(contexte, &partiesAccesCle, numeroBase, services);
}

// A null base or a base without a context gives null, which callers must test before using the
// services.
IServicesPartiesDeClasse* ServicesPartiesDeBase(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? ServicesDesPartiesDeClasse(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

IServicesPartiesDeClasse* ServicesPartiesDeOrdre(TOrdreDBReseauModal* ordre) {
  return ordre != nullptr ? ServicesPartiesDeBase(ordre->Base()) : nullptr;
}

// The result can be null, and a table can also have no cursor; the methods that go through TypeQo
// test both before reading.
TNetGenre* TAccesPartiesDeClasse::Table(TNetBase* base) { return TableDuGenre(base, GenreTablePartieDeClasse); }

// 0 stands for an empty table as well as for a missing one.
std::uint32_t TAccesPartiesDeClasse::NombreArticles(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr ? TypeQo::NombreArticles(t->Curseur()) : 0;
}

bool TAccesPartiesDeClasse::Existe(TNetBase* base, std::uint32_t partie) {
  TNetGenre* t = Table(base);
  return t != nullptr && partie != 0 && t->Existe(partie);
}

bool TAccesPartiesDeClasse::LireArticle(TNetBase* base, std::uint32_t partie, TypePartieDeClasse& article) {
  return partiesAccesLire(base, partie, article);
}

// The empty part is recognised by its content: no name, and the class that is itself the base's
// empty class. The partition and the other fields play no role.
bool TAccesPartiesDeClasse::EstVideArticle(TNetBase* base, const TypePartieDeClasse& article) {
  return article.Nom.Longueur == 0 && article.Classe == TAccesClasses::NumeroVide(base);
}

// A part that cannot be read is reported as not empty, so false does not prove that the part
// exists.
bool TAccesPartiesDeClasse::EstVide(TNetBase* base, std::uint32_t partie) {
  TypePartieDeClasse p;
  return partiesAccesLire(base, partie, p) && EstVideArticle(base, p);
}

std::uint32_t TAccesPartiesDeClasse::NumeroVide(TNetBase* base) { return ChercherParNom(base, 0, ""); }

std::uint32_t TAccesPartiesDeClasse::GetIdent(TNetBase* base, std::uint32_t partie) {
  TypePartieDeClasse p;
  return partiesAccesLire(base, partie, p) ? p.Ident : 0;
}

std::uint32_t TAccesPartiesDeClasse::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

// The key holds only a partition and a name, the two fields that index 3 is searched by here. The
// class is not part of it, so a caller cannot tell from the result alone which class the part
// found belongs to.
std::uint32_t TAccesPartiesDeClasse::ChercherParNom(TNetBase* base, std::uint32_t partition, std::string_view nom) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TypePartieDeClasse cle;
  cle.Partition = partition;
  EcrireTexteCourt(&cle.Nom, LongueurNomPartieDeClasse, nom);
  // The search can move the table's current record. The guard is taken before it and lives until
  // the return, so the caller's position survives the lookup.
  const TPositionGardee garde(t);
  return t->ChercherCle(3, &cle);
}

std::uint32_t TAccesPartiesDeClasse::GetClasse(TNetBase* base, std::uint32_t partie) {
  TypePartieDeClasse p;
  return partiesAccesLire(base, partie, p) ? p.Classe : 0;
}

std::uint32_t TAccesPartiesDeClasse::GetPartition(TNetBase* base, std::uint32_t partie) {
  TypePartieDeClasse p;
  return partiesAccesLire(base, partie, p) ? p.Partition : 0;
}

std::uint8_t TAccesPartiesDeClasse::GetGenerationAutomatique(TNetBase* base, std::uint32_t partie) {
  TypePartieDeClasse p;
  return partiesAccesLire(base, partie, p) ? p.GenerationAutomatique : std::uint8_t{0};
}

// The meaning of this number depends on GetGenerationAutomatique: a subject for kind 1, a rank of
// 1 or 2 for kinds 2 to 4, and 0 for kinds 0 and 5, as GenerationCorrecte checks.
std::uint32_t TAccesPartiesDeClasse::GetValeurGeneration(TNetBase* base, std::uint32_t partie) {
  TypePartieDeClasse p;
  return partiesAccesLire(base, partie, p) ? p.ValeurGeneration : 0;
}

bool TAccesPartiesDeClasse::EstGeneree(TNetBase* base, std::uint32_t partie) {
  return GetGenerationAutomatique(base, partie) != 0;
}

// When several parts match, the first in record order wins. A value of 0 also matches the parts of
// the partition that are not generated, since they hold 0.
std::uint32_t TAccesPartiesDeClasse::PartieDeGeneration(TNetBase* base, std::uint32_t partition, std::uint32_t valeur) {
  const std::vector<std::uint32_t> parties = partiesAccesFiltrer(
      base, [&](const TypePartieDeClasse& p) { return p.Partition == partition && p.ValeurGeneration == valeur; });
  return parties.empty() ? 0 : parties.front();
}

// An entered size takes precedence, and 0 means none was entered. A part with 24 entered gives 24;
// with 0 the figure comes from the services of the base, so an entered zero cannot be told apart
// from no entry.
std::uint32_t TAccesPartiesDeClasse::GetEffectif(TNetBase* base, std::uint32_t partie) {
  TypePartieDeClasse p;
  if (!partiesAccesLire(base, partie, p)) return 0;
  return p.Effectif != 0 ? p.Effectif : GetEffectifCalcule(base, partie);
}

std::uint32_t TAccesPartiesDeClasse::GetEffectifSaisi(TNetBase* base, std::uint32_t partie) {
  TypePartieDeClasse p;
  return partiesAccesLire(base, partie, p) ? p.Effectif : 0;
}

// The existence test comes first, so the services are not asked about an unknown part. Without
// installed services the result is 0.
std::uint32_t TAccesPartiesDeClasse::GetEffectifCalcule(TNetBase* base, std::uint32_t partie) {
  if (!Existe(base, partie)) return 0;
  IServicesPartiesDeClasse* s = ServicesPartiesDeBase(base);
  return s != nullptr ? s->EffectifCalcule(partie) : 0;
}

std::uint32_t TAccesPartiesDeClasse::PositionDansIndex(TNetBase* base, std::uint32_t partie, std::int32_t index) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr || !t->Existe(partie)) return 0;
  const TPositionGardee garde(t);
  return TypeQo::PositionDeArticle(t->Curseur(), partie, index);
}

// Works in two passes: the numbers are first copied in the order of the index, then the visitor
// runs with the position guard already released. The visitor may therefore move the cursor or
// change the table without upsetting the walk; parts created meanwhile are not visited. The result
// is true when a visit returned true, which ends the walk.
bool TAccesPartiesDeClasse::PourChaque(TNetBase* base, std::int32_t index,
                                       const std::function<bool(std::uint32_t)>& visite) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  std::vector<std::uint32_t> numeros;
  {
    const TPositionGardee garde(t);
    const std::uint32_t n = TypeQo::NombreArticles(t->Curseur());
    for (std::uint32_t p = 1; p <= n; ++p) numeros.push_back(TypeQo::ArticleALaPosition(t->Curseur(), p, index));
  }
  for (std::uint32_t n : numeros)
    if (n != 0 && Existe(base, n) && visite(n)) return true;
  return false;
}

std::vector<std::uint32_t> TAccesPartiesDeClasse::PartiesDeClasse(TNetBase* base, std::uint32_t classe) {
  return partiesAccesFiltrer(base, [&](const TypePartieDeClasse& p) { return p.Classe == classe; });
}

std::vector<std::uint32_t> TAccesPartiesDeClasse::PartiesDePartition(TNetBase* base, std::uint32_t partition) {
  return partiesAccesFiltrer(base, [&](const TypePartieDeClasse& p) { return p.Partition == partition; });
}

// Division 0 returns the parts that have no GEP division.
std::vector<std::uint32_t> TAccesPartiesDeClasse::PartiesDeDivisionGEP(TNetBase* base, std::uint32_t division) {
  return partiesAccesFiltrer(base, [&](const TypePartieDeClasse& p) { return p.DivisionGEP == division; });
}

// Parts without a partition are included too, unless partition is itself 0.
std::vector<std::uint32_t> TAccesPartiesDeClasse::PartiesDeClasseHorsPartition(TNetBase* base, std::uint32_t classe,
                                                                               std::uint32_t partition) {
  return partiesAccesFiltrer(
      base, [&](const TypePartieDeClasse& p) { return p.Classe == classe && p.Partition != partition; });
}

// The count is the size of a freshly built list, so when the parts are needed as well it is
// cheaper to call PartiesDeClasse once.
std::uint32_t TAccesPartiesDeClasse::NombrePartiesDeClasse(TNetBase* base, std::uint32_t classe) {
  return static_cast<std::uint32_t>(PartiesDeClasse(base, classe).size());
}

std::uint32_t TAccesPartiesDeClasse::NombrePartiesDePartition(TNetBase* base, std::uint32_t partition) {
  return static_cast<std::uint32_t>(PartiesDePartition(base, partition).size());
}

// The visitor fills the list and returns 0 each time; the result of the traversal itself is
// dropped because the list carries everything.
std::vector<std::uint32_t> TAccesPartiesDeClasse::PartiesLiees(TNetBase* base, std::uint32_t partie) {
  std::vector<std::uint32_t> liees;
  (void)TRelationPartiesDeClasse::ParcourirPartiesLiees(base, partie, [&](std::uint32_t, std::uint32_t autre) {
    liees.push_back(autre);
    return 0u;
  });
  return liees;
}

std::vector<std::uint32_t> TAccesPartiesDeClasse::GroupesDePartie(TNetBase* base, std::uint32_t partie) {
  std::vector<std::uint32_t> groupes;
  (void)TRelationGroupeComposante::ParcourirGroupesDeComposante(base, GenrePartieDeClasse, partie,
                                                               [&](std::uint32_t, std::uint32_t groupe) {
                                                                 groupes.push_back(groupe);
                                                                 return 0u;
                                                               });
  return groupes;
}

// For a part "GrA" of class "6A" in partition "LV1", format 0 gives "GrA", 1 gives "<LV1> GrA", 2
// gives "<6A> GrA" and 3 gives "<6A> <LV1> GrA". An unknown format gives the bare name, and an
// unreadable part an empty text.
std::string TAccesPartiesDeClasse::GetNomFormate(TNetBase* base, std::uint32_t partie, std::int32_t format) {
  TypePartieDeClasse p;
  if (!partiesAccesLire(base, partie, p)) return {};
  const std::string nom = LireTexteCourt(&p.Nom);
  const auto partition = [&] {
    IServicesPartiesDeClasse* s = ServicesPartiesDeBase(base);
    // Without services or without a partition the brackets stay, so format 1 then gives "<> GrA".
    return "<" + (s != nullptr && p.Partition != 0 ? s->NomPartition(p.Partition) : std::string()) + "> ";
  };
  const auto classe = [&] { return "<" + TAccesClasses::GetNom(base, p.Classe) + "> "; };
  switch (format) {
    case 1: return partition() + nom;
    case 2: return classe() + nom;
    case 3: return classe() + partition() + nom;
    default: return nom;
  }
}

// List 1 shows the partition and list 2 does not; both add the class unless the reader already
// knows it. So list 1 gives format 1 or 3, list 2 gives 0 or 2, and other lists the bare name.
std::int32_t TAccesPartiesDeClasse::FormatPourListe(std::int32_t liste, bool classeConnue) {
  if (liste == 1) return classeConnue ? 1 : 3;
  if (liste == 2) return classeConnue ? 0 : 2;
  return 0;
}

// The indentation is added whatever the name, so an unreadable part still gives five spaces when
// indente is set.
std::string TAccesPartiesDeClasse::GetNomPourListe(TNetBase* base, std::uint32_t partie, std::int32_t liste,
                                                   bool classeConnue, bool indente) {
  return (indente ? std::string(5, ' ') : std::string()) +
         GetNomFormate(base, partie, FormatPourListe(liste, classeConnue));
}

// Names the table's current record, so the caller must have positioned the cursor. The two flags
// come in the opposite order to GetNomPourListe and are both bool, so a swap compiles silently;
// the indentation is six spaces here, not five.
std::string TAccesPartiesDeClasse::GetNomPourListeCourant(TNetBase* base, std::int32_t liste, bool indente,
                                                          bool classeConnue) {
  TNetGenre* t = Table(base);
  const std::uint32_t courant = t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  return (indente ? std::string(6, ' ') : std::string()) +
         GetNomFormate(base, courant, FormatPourListe(liste, classeConnue));
}

// A part that cannot be read contributes an empty name but keeps its separator: with ", " and an
// unreadable second part out of three, the text is "A, , C".
std::string TAccesPartiesDeClasse::NomsDeParties(TNetBase* base, std::span<const std::uint32_t> parties,
                                                 std::int32_t format, std::string_view separateur) {
  std::string texte;
  for (std::size_t i = 0; i < parties.size(); ++i) {
    if (i != 0) texte += separateur;
    texte += GetNomFormate(base, parties[i], format);
  }
  return texte;
}

// Shows the entered size only, without falling back on the calculated one as GetEffectif does. "-"
// means nothing entered, an empty text means the part could not be read.
std::string TAccesPartiesDeClasse::EffectifTexte(TNetBase* base, std::uint32_t partie) {
  TypePartieDeClasse p;
  if (!partiesAccesLire(base, partie, p)) return {};
  return p.Effectif == 0 ? "-" : std::to_string(p.Effectif);
}

std::string TAccesPartiesDeClasse::HorsEnseignementTexte(TNetBase* base, std::uint32_t partie) {
  TypePartieDeClasse p;
  if (!partiesAccesLire(base, partie, p)) return {};
  std::string texte;
  TraduireCle(p.HorsEnseignement != 0 ? "WinConst/Vrai" : "WinConst/Faux", texte);
  return texte;
}

std::string TAccesPartiesDeClasse::NomClasseTexte(TNetBase* base, std::uint32_t partie) {
  TypePartieDeClasse p;
  return partiesAccesLire(base, partie, p) ? TAccesClasses::GetNom(base, p.Classe) : std::string();
}

// The name comes from the copy stored in the part, not from a lookup through its DivisionGEP
// number.
std::string TAccesPartiesDeClasse::NomDivisionGEPTexte(TNetBase* base, std::uint32_t partie) {
  TypePartieDeClasse p;
  return partiesAccesLire(base, partie, p) ? LireTexteCourt(&p.NomDivisionGEP) : std::string();
}

// Returns the subset of drapeaux that holds for the part, so a bit that was not asked for is never
// set. 0 can also mean that the part could not be read.
std::uint32_t TAccesPartiesDeClasse::Utilisations(TNetBase* base, std::uint32_t partie, std::uint32_t drapeaux) {
  TypePartieDeClasse p;
  if (!partiesAccesLire(base, partie, p)) return 0;
  IServicesPartiesDeClasse* s = ServicesPartiesDeBase(base);
  std::uint32_t trouves = 0;
  const auto tester = [&](std::uint32_t bit, const std::function<bool()>& test) {
    // The mask is tested before the test runs, so callers pay only for the searches they ask for,
    // some of which scan whole tables.
    if ((drapeaux & bit) != 0 && test()) trouves |= bit;
  };
  tester(UtilisationPartieVide, [&] { return EstVideArticle(base, p); });
  tester(UtilisationPartieCours,
         [&] { return !TRelationCoursRessource::RelationsDeRessource(base, GenrePartieDeClasse, partie).empty(); });
  tester(UtilisationPartieLiens, [&] { return !TRelationPartiesDeClasse::RelationsDePartie(base, partie).empty(); });
  tester(UtilisationPartieGroupes,
         [&] { return TRelationGroupeComposante::EstComposanteDUnGroupe(base, GenrePartieDeClasse, partie); });
  // Pupils, violations and the partition's generation are known only through the services; without
  // them these bits stay clear.
  tester(UtilisationPartieEleves, [&] { return s != nullptr && s->ElevesDansPartie(partie); });
  tester(UtilisationPartieViolations, [&] { return s != nullptr && s->ViolationsDePartie(partie); });
  tester(UtilisationPartieModifications, [&] {
    return !PartiesAccesModifications(base, partie).empty();
  });
  tester(UtilisationPartiePublications, [&] { return !PartiesAccesPublications(base, partie).empty(); });
  tester(UtilisationPartiePartitionGeneree, [&] {
    if (s == nullptr || p.Partition == 0) return false;
    const std::uint8_t g = s->GenerationPartition(p.Partition);
    // Only partitions generated by kinds 2 to 4 count; kinds 0, 1 and 5 leave the bit clear.
    return g >= 2 && g <= 4;
  });
  return trouves;
}

// An empty part counts as used here, because the mask includes UtilisationPartieVide.
bool TAccesPartiesDeClasse::EstUtilisee(TNetBase* base, std::uint32_t partie) {
  return Utilisations(base, partie, UtilisationPartieVide | 2 | UtilisationPartieCours) != 0;
}

void TAccesPartiesDeClasse::InitialiserArticle(TypePartieDeClasse& article) {
  article = TypePartieDeClasse{};
  article.DivisionGEP = 0;  // the GEP division module's empty number
  article.GenerationAutomatique = 0;
  article.ValeurGeneration = 0;
}

// Writes the mark straight into the record, without going through an order. False means that the
// part is missing, could not be reached or could not be written.
bool TAccesPartiesDeClasse::ModifierMarque(TNetBase* base, std::uint32_t partie, std::uint8_t valeur) {
  TNetGenre* t = Table(base);
  if (t == nullptr || !t->Existe(partie)) return false;
  const TPositionGardee garde(t);
  if (!t->AllerA(partie)) return false;
  // The table's buffer holds the current record, so this cast and the write that follows are only
  // valid after AllerA has succeeded.
  reinterpret_cast<TypePartieDeClasse*>(t->Article())->MarqueContraintes = valeur;
  return TypeQo::EcrireCourant(t->Curseur());
}

// Checks the kind and value as a pair. (0, 0) is accepted and (0, 5) refused; (1, 12) needs
// subject 12 to exist in the base; (3, 2) is accepted and (3, 3) refused. Kinds above 5 are
// refused whatever the value.
bool TAccesPartiesDeClasse::GenerationCorrecte(TNetBase* base, std::uint8_t genre, std::uint32_t valeur) {
  switch (genre) {
    case 0:
    case 5: return valeur == 0;
    case 1: {
      TNetGenre* matieres = TableDuGenre(base, "MATIERE");
      return valeur != 0 && matieres != nullptr && matieres->Existe(valeur);
    }
    case 2:
    case 3:
    case 4: return valeur == 1 || valeur == 2;
    default: return false;
  }
}

// The modification records and the publications that name the part (extended genre 3).
std::vector<std::uint32_t> PartiesAccesModifications(TNetBase* base, std::uint32_t partie) {
  std::vector<std::uint32_t> liste;
  TNetGenre* t = TableModificationRessource(base);
  if (t == nullptr || t->Curseur() == nullptr) return liste;
  const std::uint32_t n = TypeQo::NombreArticles(t->Curseur());
  TypeModificationRessource m;
  for (std::uint32_t i = 1; i <= n; ++i) {
    const std::uint32_t numero = TypeQo::LireALaPosition(t->Curseur(), 0, i, &m);
    // The kind must be compared along with the number, since a resource of another kind can bear
    // the same number as the part.
    if (numero != 0 && m.GenreRessource == GenrePartieDeClasse && m.NumeroRessource == partie) liste.push_back(numero);
  }
  return liste;
}

// The list holds publication record numbers, not part numbers. It is empty when the table is
// missing, which callers cannot tell from a part without publications.
std::vector<std::uint32_t> PartiesAccesPublications(TNetBase* base, std::uint32_t partie) {
  std::vector<std::uint32_t> liste;
  TNetGenre* t = TablePublication(base);
  if (t == nullptr || t->Curseur() == nullptr) return liste;
  const std::uint32_t n = TypeQo::NombreArticles(t->Curseur());
  TypePublication p;
  for (std::uint32_t i = 1; i <= n; ++i) {
    const std::uint32_t numero = TypeQo::LireALaPosition(t->Curseur(), 0, i, &p);
    if (numero != 0 && p.GenreRessource == GenrePartieDeClasse && p.Ressource == partie) liste.push_back(numero);
  }
  return liste;
}

// One source part: its class translated (none: left out), its partition (none: left out),
// its GEP division (none: left out when a base is converted, else dropped); found again by
// partition and name, else created from the model; its correspondence recorded.
TResultat* FusionnerPartieDeClasse(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // A null result does not prove that the part was merged, since a part left out returns null as
  // well. The correspondence recorded at the end is what marks success.
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (depuis == nullptr || table->Curseur() == nullptr) return nullptr;
  // The work is done on a copy, so translating the references leaves the source record untouched.
  TypePartieDeClasse modele = *static_cast<const TypePartieDeClasse*>(source);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  // These four fields only have meaning in the source base, so they are cleared before the part is
  // searched for or created in the target.
  modele.Position = 0;
  modele.Ident = 0;
  modele.MarqueContraintes = 0;
  modele.TransformationPartie = 0;
  // Translation replaces the number in place by that of the target base. It must precede the
  // search below, whose key uses the translated partition.
  if (!TraduireReferenceFusion(parametres, "CLASSE", modele.Classe)) return nullptr;
  if (modele.Partition != 0 && !TraduireReferenceFusion(parametres, "PARTITION", modele.Partition)) return nullptr;
  if (modele.DivisionGEP != 0 && !TraduireReferenceFusion(parametres, "DIVISIONGEP", modele.DivisionGEP)) {
    if (parametres->Genre == 3) return nullptr;
    modele.DivisionGEP = 0;
  }
  if (modele.GenerationAutomatique == 1 && !TraduireReferenceFusion(parametres, "MATIERE", modele.ValeurGeneration)) {
    // Kind and value are cleared together, because kind 1 without a valid subject would break the
    // pairing that GenerationCorrecte requires.
    modele.GenerationAutomatique = 0;
    modele.ValeurGeneration = 0;
  }
  TNetBase* base = table->GetBase();
  const TPositionGardee garde(table);
  // An existing part with the same partition and name is reused as it stands: its other fields are
  // not updated from the source.
  std::uint32_t trouve = TAccesPartiesDeClasse::ChercherParNom(base, modele.Partition, LireTexteCourt(&modele.Nom));
  TResultat* echec = nullptr;
  if (trouve == 0) {
    TOrdreDBReseauModal* o = OrdreCreerPartieDeClasseSurModele(base, modele);
    TResultatParCode* r = nullptr;
    if (o != nullptr && ExecuterCreationGenre(o, &r))
      trouve = TypeQo::ArticleCourant(table->Curseur());
    else
      echec = r;
  }
  // Recorded for found and created parts alike, so that later references to the source number can
  // be translated. A failed creation records nothing.
  if (trouve != 0) parametres->Correspondances.NoterCorrespondanceFusion(depuis, numeroSource, trouve);
  return echec;
}

}  // namespace brevanor
