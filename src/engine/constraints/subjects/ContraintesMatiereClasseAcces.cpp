// The accessors of the subject-constraint table, its text dump, its merge from another base
// and its procedures.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TCMC = TypeContrainteMatiereClasse;

using TViolationsCMCEtat = TEtatsParBase<IViolationsContraintesMatiere*>;
// The address of this constant is the key under which the violations service is filed, so its
// value plays no part. It has to stay one object shared by the getter and the installer below.
const char cmcaViolationsCle = 0;

// The records in the order of an index (a snapshot), those the filter keeps.
std::vector<std::uint32_t> cmcaNumeros(TNetGenre* t, std::int32_t index, const std::function<bool(const TCMC&)>& garder) {
  // A missing table or one without a cursor gives an empty list, so the callers can pass the
  // result of Table(base) on without testing it first.
  std::vector<std::uint32_t> numeros;
  if (t == nullptr || t->Curseur() == nullptr) return numeros;
  TCMC c;
  // The count is read once, before the walk. A position that yields record 0 is skipped, so the
  // filter sees only articles that were really read.
  const std::uint32_t nombre = t->NombreArticles();
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), index, p, &c);
    if (n != 0 && garder(c)) numeros.push_back(n);
  }
  return numeros;
}

// Visits the records given that still exist, each current during its visit.
bool cmcaVisiter(TNetGenre* t, const std::vector<std::uint32_t>& numeros, const TVisiteContrainteMatiere& visite) {
  // The table is tested here although cmcaNumeros has already accepted null: the guard and AllerA
  // below need a real table.
  if (t == nullptr) return false;
  // The position is guarded before the first AllerA, because the loop moves the table's current
  // record for the sake of the visits.
  const TPositionGardee garde(t);
  // A record deleted by an earlier visit makes AllerA fail and is passed over. A visit that
  // returns true ends the walk, and that true goes back to the caller; running through the whole
  // list gives false.
  for (std::uint32_t n : numeros)
    if (t->AllerA(n) && visite(n)) return true;
  return false;
}

// Returns 0 when there is no current constraint. The cursor may still hold the number of a record
// that no longer exists, hence the Existe test before the number is trusted.
std::uint32_t cmcaCourant(TNetBase* base) {
  TNetGenre* t = TContrainteMatiereClasse::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
  return t->Existe(n) ? n : 0;
}

// Same rule as cmcaCourant for a table given directly; the class and subject tables are read
// through it, and 0 again stands for no usable current record.
std::uint32_t cmcaCourantDe(TNetGenre* t) {
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
  return t->Existe(n) ? n : 0;
}

bool cmcaProcedure(TOrdreDBReseauModal* o, TResultatParCode** resultat) { return ExecuterOrdreGenre(o, resultat); }

// Gives null when the base has no constraint table, so callers test the order before setting its
// parameters. The array is passed as a plain pointer: SupprimerTableau keeps its ownership and
// holds it until the order has run.
TOrdreDBReseauModal* cmcaOrdre(TNetBase* base, const char* classe, std::uint8_t mode, TArrayOfNumero* tableau = nullptr) {
  TNetGenre* t = TContrainteMatiereClasse::Table(base);
  return t != nullptr ? CreerOrdreGenre(GenreContrainteMatiereClasse, classe, t, mode, tableau) : nullptr;
}

// Reports a record that does not exist, with its number in the result when the caller asked for
// one. Returning false lets the callers write it directly as their own return value.
bool cmcaManquant(std::uint32_t n, TResultatParCode** resultat) {
  if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModuleContrainteMatiereClasse, 3, n);
  return false;
}

}  // namespace

// The service is looked up by context and base number, so two open bases can each have their own;
// the pair must match the one given to the installer.
IViolationsContraintesMatiere* ViolationsContraintesMatiere(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TViolationsCMCEtat::Installe(contexte, &cmcaViolationsCle, numeroBase);
}

void InstallerViolationsContraintesMatiere(TContexteApplication& contexte, std::int32_t numeroBase,
                                           IViolationsContraintesMatiere* service) {
  TViolationsCMCEtat::Installer(contexte, &cmcaViolationsCle, numeroBase, service);
}

TNetGenre* TContrainteMatiereClasse::Table(TNetBase* base) { return TableDuGenre(base, GenreContrainteMatiereClasse.Nom); }

TypeContrainteMatiereClasse TContrainteMatiereClasse::Initialiser() { return TCMC{}; }

// The article is reset before anything can fail, so after a false return the caller holds default
// values and not those of a previous read.
bool TContrainteMatiereClasse::Lire(TNetBase* base, std::uint32_t contrainte, TypeContrainteMatiereClasse& article) {
  article = TCMC{};
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(contrainte) && TypeQo::LireArticle(t->Curseur(), contrainte, &article);
}

bool TContrainteMatiereClasse::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroDIdent(base, ident);
  // The table is used without a null test because a nonzero number can only have come from that
  // same table. On success the constraint found becomes the current one.
  return n != 0 && Table(base)->AllerA(n);
}

std::uint32_t TContrainteMatiereClasse::GetIdent(TNetBase* base, std::uint32_t contrainte) {
  return TNetQo::IdentDeNumeroDe(Table(base), contrainte);
}

std::uint32_t TContrainteMatiereClasse::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

// A result of 0 has two readings: the constraint could not be read, or it is a generic one, since
// generic constraints are stored under class 0. Use Existe or Lire where the difference matters.
std::uint32_t TContrainteMatiereClasse::GetClasse(TNetBase* base, std::uint32_t contrainte) {
  TCMC c;
  return Lire(base, contrainte, c) ? c.NumeroClasse : 0;
}

// Here too 0 covers both an unreadable constraint and one without a maximum, which the text
// functions show as a dash. The value is a number of grid steps, not of hours.
std::uint32_t TContrainteMatiereClasse::GetMaxHeures(TNetBase* base, std::uint32_t contrainte) {
  TCMC c;
  return Lire(base, contrainte, c) ? c.MaxHeures : 0;
}

bool TContrainteMatiereClasse::Existe(TNetBase* base, std::uint32_t contrainte) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(contrainte);
}

std::uint32_t TContrainteMatiereClasse::Nombre(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr ? t->NombreArticles() : 0;
}

// Finds a constraint by its full key: class, first subject, second subject and kind of
// incompatibility. The order of the subjects counts, so the pair (5, 8) does not find a record
// stored as (8, 5). Returns 0 when nothing matches.
std::uint32_t TContrainteMatiereClasse::Numero(TNetBase* base, std::uint32_t classe, std::uint32_t matiere1,
                                               std::uint32_t matiere2, std::uint8_t incompatibilite) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TCMC cle;
  cle.NumeroClasse = classe;
  cle.NumeroMatiere1 = matiere1;
  cle.NumeroMatiere2 = matiere2;
  cle.Incompatibilite = incompatibilite;
  // Index 3 is searched with the four fields set above; the maximum is not filled in and so cannot
  // serve to tell two constraints apart.
  return t->ChercherCle(3, &cle);
}

// Unlike Numero, this moves the table: the constraint found becomes current, which is what
// Supprimer and ModifierMaxHeures work on.
bool TContrainteMatiereClasse::Chercher(TNetBase* base, std::uint32_t classe, std::uint32_t matiere1,
                                        std::uint32_t matiere2, std::uint8_t incompatibilite) {
  const std::uint32_t n = Numero(base, classe, matiere1, matiere2, incompatibilite);
  return n != 0 && Table(base)->AllerA(n);
}

bool TContrainteMatiereClasse::ExisteCouple(TNetBase* base, std::uint32_t classe, std::uint32_t matiere1,
                                            std::uint32_t matiere2) {
  // The kind is part of the key, so asking about a pair alone takes one search per kind, from 0 up
  // to IncompatibiliteAucune inclusive. Only the given order of the subjects is tried.
  for (std::uint8_t k = 0; k <= IncompatibiliteAucune; ++k)
    if (Numero(base, classe, matiere1, matiere2, k) != 0) return true;
  return false;
}

// Moves from the current constraint to the one with its two subjects exchanged, same class and
// same kind. A true result means the current record has changed, so a caller needing the first one
// must keep its number beforehand.
bool TContrainteMatiereClasse::PositionnerSurSymetrique(TNetBase* base) {
  TCMC c;
  if (!Lire(base, cmcaCourant(base), c)) return false;
  // A subject paired with itself is its own mirror. A succession constraint has a direction, A
  // before B being distinct from B before A, so its reverse is not treated as a symmetric copy.
  if (c.NumeroMatiere1 == c.NumeroMatiere2 || c.Incompatibilite == IncompatibiliteSuccession) return false;
  return Chercher(base, c.NumeroClasse, c.NumeroMatiere2, c.NumeroMatiere1, c.Incompatibilite);
}

bool TContrainteMatiereClasse::SansContrainteGenerique(TNetBase* base, std::uint32_t matiere1, std::uint32_t matiere2) {
  // Class 0 holds the generic constraints, those not tied to one class; PourChaqueGenerique relies
  // on the same convention.
  return !ExisteCouple(base, 0, matiere1, matiere2);
}

// Tells whether a new kind conflicts with one already present, using the values in the order of
// the table in TexteIncompatibilite. The argument order matters: new 3 against existing 6 is
// incoherent, while new 6 against existing 3 falls to the default and is accepted.
bool TContrainteMatiereClasse::IncompatibiliteIncoherente(std::uint8_t nouvelle, std::uint8_t existante) {
  if (nouvelle == existante) return false;
  switch (nouvelle) {
    // Kind 0 tolerates only kind 5 beside it, and case 5 agrees by leaving 0 out of its list.
    // Kinds 3, 4 and 5 can likewise stand together: new 3 with existing 5 gives false, and so does
    // new 5 with existing 4.
    case 0: return existante != 5;
    case 1:
    case 2: return true;
    case 3:
    case 4: return existante == 0 || existante == 1 || existante == 2 || existante == 6;
    case 5: return existante == 1 || existante == 2 || existante == 6;
    default: return false;
  }
}

// Counts the classes that already hold the constraint described by the model; its own class number
// is ignored. A class listed twice is counted twice.
std::uint32_t TContrainteMatiereClasse::NombreClassesAvecContrainte(TNetBase* base,
                                                                    const std::vector<std::uint32_t>& classes,
                                                                    const TypeContrainteMatiereClasse& a) {
  std::uint32_t nombre = 0;
  for (std::uint32_t classe : classes) {
    const bool present = Numero(base, classe, a.NumeroMatiere1, a.NumeroMatiere2, a.Incompatibilite) != 0;
    // A succession counts only when both directions are recorded, so the second search is made for
    // that kind alone; for the others the condition is true at once.
    const bool inverse = a.Incompatibilite != IncompatibiliteSuccession ||
                         Numero(base, classe, a.NumeroMatiere2, a.NumeroMatiere1, a.Incompatibilite) != 0;
    if (present && inverse) ++nombre;
  }
  return nombre;
}

// The numbers are collected before the first visit, so a visit may delete constraints without
// upsetting the walk. Constraints created meanwhile are not visited. True means that a visit asked
// to stop.
bool TContrainteMatiereClasse::PourChaque(TNetBase* base, std::int32_t index, const TVisiteContrainteMatiere& visite) {
  TNetGenre* t = Table(base);
  return cmcaVisiter(t, cmcaNumeros(t, index, [](const TCMC&) { return true; }), visite);
}

bool TContrainteMatiereClasse::PourChaqueDeClasse(TNetBase* base, std::uint32_t classe,
                                                  const TVisiteContrainteMatiere& visite) {
  TNetGenre* t = Table(base);
  // The whole table is read and filtered, with no jump to the first record of the class, so the
  // cost grows with the table and not with the class. Index 3 sets the order of the visits.
  return cmcaVisiter(t, cmcaNumeros(t, 3, [&](const TCMC& c) { return c.NumeroClasse == classe; }), visite);
}

bool TContrainteMatiereClasse::PourChaqueGenerique(TNetBase* base, const TVisiteContrainteMatiere& visite) {
  return PourChaqueDeClasse(base, 0, visite);
}

bool TContrainteMatiereClasse::PourChaqueDeClasseCourante(TNetBase* base, const TVisiteContrainteMatiere& visite) {
  const std::uint32_t classe = cmcaCourantDe(TAccesClasses::Table(base));
  // The test on 0 is essential: passed on, class 0 would select the generic constraints although
  // no class is current.
  return classe != 0 && PourChaqueDeClasse(base, classe, visite);
}

// Matches the pair in the given order only and across the classes, generic constraints included. A
// caller wanting both directions has to ask twice or handle the symmetric records itself.
bool TContrainteMatiereClasse::PourChaqueDuCouple(TNetBase* base, std::uint32_t matiere1, std::uint32_t matiere2,
                                                  const TVisiteContrainteMatiere& visite) {
  TNetGenre* t = Table(base);
  return cmcaVisiter(
      t, cmcaNumeros(t, 4, [&](const TCMC& c) { return c.NumeroMatiere1 == matiere1 && c.NumeroMatiere2 == matiere2; }),
      visite);
}

// Matches the subject on either side of the pair; a subject paired with itself is still visited
// once, since the filter looks at records and not at sides.
bool TContrainteMatiereClasse::PourChaqueDeMatiere(TNetBase* base, std::uint32_t matiere,
                                                   const TVisiteContrainteMatiere& visite) {
  TNetGenre* t = Table(base);
  (void)cmcaVisiter(
      t, cmcaNumeros(t, 0, [&](const TCMC& c) { return c.NumeroMatiere1 == matiere || c.NumeroMatiere2 == matiere; }),
      visite);
  // The outcome of the walk is dropped. A visit returning true does stop the walk, but the caller
  // cannot learn it from the result and must record it in its own variable.
  return false;
}

bool TContrainteMatiereClasse::PourChaqueDeMatiereCourante(TNetBase* base, const TVisiteContrainteMatiere& visite) {
  const std::uint32_t matiere = cmcaCourantDe(TMatiere::Table(base));
  return matiere != 0 && PourChaqueDeMatiere(base, matiere, visite);
}

std::vector<std::uint32_t> TContrainteMatiereClasse::ContraintesDeClasse(TNetBase* base, std::uint32_t classe) {
  return cmcaNumeros(Table(base), 3, [&](const TCMC& c) { return c.NumeroClasse == classe; });
}

// Hands the article to the visit along with its number, which spares a second read. Unlike the
// other walks it takes no snapshot: positions are read while visiting, so a visit must not create
// or delete constraints, which would shift them.
bool TContrainteMatiereClasse::PourChaqueArticleDeClasse(
    TNetBase* base, std::uint32_t classe,
    const std::function<bool(std::uint32_t contrainte, const TypeContrainteMatiereClasse& article)>& visite) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  // One article is reused for the whole walk. The reference given to the visit is overwritten by
  // the next read and has to be copied if it is to be kept.
  TCMC c;
  const std::uint32_t nombre = t->NombreArticles();
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 3, p, &c);
    if (n != 0 && c.NumeroClasse == classe && visite(n, c)) return true;
  }
  return false;
}

std::vector<std::uint32_t> TContrainteMatiereClasse::ContraintesDeMatiere(TNetBase* base, std::uint32_t matiere) {
  return cmcaNumeros(Table(base), 0,
                     [&](const TCMC& c) { return c.NumeroMatiere1 == matiere || c.NumeroMatiere2 == matiere; });
}

std::string TContrainteMatiereClasse::TexteIncompatibilite(std::uint8_t incompatibilite) {
  // The keys are indexed by the stored kind, so their order is part of the data's meaning:
  // inserting one in the middle would shift the texts of the kinds after it.
  static constexpr const char* cles[] = {
      "WinContrainteMatiereClasseMemeDemiJournee", "WinContrainteMatiereClasseMemeJournee",
      "WinContrainteMatiereClasseDeuxJours",       "WinContrainteMatiereClasseSuccInterdite",
      "WinContrainteMatiereClasseMHDemiJour",      "WinContrainteMatiereClasseMHJour",
      "WinContrainteMatiereClasseAucune"};
  // Checked before indexing, as the kind comes from a record and could exceed the table; such a
  // value gives an empty text.
  if (incompatibilite > IncompatibiliteAucune) return {};
  std::string texte;
  TraduireCle(cles[incompatibilite], texte);
  return texte;
}

std::string TContrainteMatiereClasse::TexteIncompatibiliteCourante(TNetBase* base) {
  TCMC c;
  return Lire(base, cmcaCourant(base), c) ? TexteIncompatibilite(c.Incompatibilite) : std::string();
}

std::string TContrainteMatiereClasse::TexteMaxHeures(TNetBase* base, std::uint32_t contrainte) {
  TCMC c;
  if (!Lire(base, contrainte, c)) return {};
  // Zero means no maximum and shows as a dash. Without a context no formatting is possible, so the
  // bare number of steps is given, 6 becoming "6".
  if (c.MaxHeures == 0 || base == nullptr || base->Contexte() == nullptr) return c.MaxHeures == 0 ? "-" : std::to_string(c.MaxHeures);
  // The formatter receives the context but no base number, so this base is made current for the
  // length of the call; otherwise the steps could be read against another base's grid.
  const TBaseCouranteTemporaire courante(base->Contexte(), base->GetNumero());
  std::string texte;
  TOutilDuree::FormaterNombreDePas(*base->Contexte(), c.MaxHeures, texte);
  return texte;
}

std::string TContrainteMatiereClasse::TexteMaxHeuresCourant(TNetBase* base) { return TexteMaxHeures(base, cmcaCourant(base)); }

// Counterpart of TexteMaxHeures for the dump, working on an article already in memory and so
// needing no record number. The two must keep the same rules for zero and for a missing context.
std::string TexteMaxHeuresDumpContrainte(TNetGenre* table, const void* article) {
  const auto& c = *static_cast<const TCMC*>(article);
  TNetBase* base = table->GetBase();
  if (c.MaxHeures == 0) return "-";
  if (base == nullptr || base->Contexte() == nullptr) return std::to_string(c.MaxHeures);
  const TBaseCouranteTemporaire courante(base->Contexte(), base->GetNumero());
  std::string texte;
  TOutilDuree::FormaterNombreDePas(*base->Contexte(), c.MaxHeures, texte);
  return texte;
}

// Describes one constraint, then, if sousChamps is not 0, the class and subjects it refers to, on
// further lines indented two more. Here sousChamps acts as a switch only; which references are
// expanded depends on champs.
std::string TContrainteMatiereClasse::Decrire(TNetBase* base, std::uint32_t contrainte, std::uint32_t champs,
                                              std::string_view suffixe, std::int32_t retrait, std::uint32_t sousChamps,
                                              bool avecIdents) {
  TNetGenre* t = Table(base);
  if (t == nullptr || !t->Existe(contrainte)) return DumpInconnu("ContrainteMatiereClasse", contrainte, retrait, suffixe);
  std::string texte = DecrireArticle(t, contrainte, champs, suffixe, retrait, 0, avecIdents);
  TCMC c;
  if (sousChamps == 0 || !Lire(base, contrainte, c)) return texte;
  // Bit 3 of champs stands for the class and bits 4 and 5 for the two subjects, so 0x18 expands
  // the class and the first subject. A generic constraint has no class record to describe.
  if ((champs & (1u << 3)) != 0 && c.NumeroClasse != 0)
    texte += "\r\n" + DecrireArticle(TAccesClasses::Table(base), c.NumeroClasse, 1u << 3, {}, retrait + 2, 0, avecIdents);
  for (const auto& [bit, matiere] : {std::pair{4u, c.NumeroMatiere1}, std::pair{5u, c.NumeroMatiere2}})
    if ((champs & (1u << bit)) != 0)
      texte += "\r\n" + TMatiere::DecrireArticle(base, matiere, 1u << 4, {}, retrait + 2, 0, avecIdents);
  return texte;
}

// One source record: its class (when not 0) and subjects translated (one without counterpart:
// left out), its maximum converted to this base's steps; found again by key, or created; its
// correspondence recorded. An existing record keeps its own maximum.
TResultat* FusionnerContrainteMatiereClasse(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // Null is returned on every path, whether the record was merged, matched or left out, so the
  // return value says nothing about the outcome.
  TNetBase* base = table->GetBase();
  if (base == nullptr || table->Curseur() == nullptr) return nullptr;
  TCMC c;
  // The translations below overwrite fields, so they work on a copy and leave the source record as
  // it was. The raw copy requires the article type to remain trivially copyable.
  std::memcpy(&c, source, sizeof c);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  // Class 0 is kept as it is: it marks a generic constraint and refers to no class, so looking for
  // its counterpart would wrongly drop the record.
  if (c.NumeroClasse != 0 && !TraduireReferenceFusion(parametres, "CLASSE", c.NumeroClasse)) return nullptr;
  if (!TraduireReferenceFusion(parametres, "MATIERE", c.NumeroMatiere1)) return nullptr;
  if (!TraduireReferenceFusion(parametres, "MATIERE", c.NumeroMatiere2)) return nullptr;
  if (base->Contexte() != nullptr && parametres->BaseSource != nullptr)
    c.MaxHeures = static_cast<std::uint32_t>(TOutilDuree::ConvertirPasEntreBases(
        *base->Contexte(), static_cast<std::int32_t>(c.MaxHeures), parametres->BaseSource->GetNumero(), base->GetNumero()));
  const TPositionGardee garde(table);
  // The search has to follow the translations, because the key must be made of this base's numbers
  // and not those of the source.
  std::uint32_t cible =
      TContrainteMatiereClasse::Numero(base, c.NumeroClasse, c.NumeroMatiere1, c.NumeroMatiere2, c.Incompatibilite);
  if (cible == 0) {
    TResultatParCode* resultat = nullptr;
    // Creation leaves the new record current, and its number is read from the cursor straight
    // away, before anything else moves it.
    if (TContrainteMatiereClasse::CreerSurModele(base, c, &resultat)) cible = TypeQo::ArticleCourant(table->Curseur());
    Liberer(resultat);
  }
  if (cible != 0 && parametres->TableSource != nullptr)
    parametres->Correspondances.NoterCorrespondanceFusion(parametres->TableSource, numeroSource, cible);
  return nullptr;
}

// Creates a constraint from a complete article, maximum included, where Creer takes the fields one
// by one. The merge uses it because its article is already filled.
bool TContrainteMatiereClasse::CreerSurModele(TNetBase* base, const TypeContrainteMatiereClasse& modele,
                                              TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = cmcaOrdre(base, "TOrdreCreerContrainteMatiereClasseSurModele", mode);
  // The cast also covers a null order, for which it gives null, so the copy of the model is
  // skipped in that case.
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(o)) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    // The model travels as raw bytes, which holds only while the article contains no pointer or
    // owning member.
    c->Modele.assign(p, p + sizeof modele);
  }
  return ExecuterCreationGenre(o, resultat);
}

bool TContrainteMatiereClasse::Creer(TNetBase* base, std::uint32_t classe, std::uint32_t matiere1,
                                     std::uint32_t matiere2, std::uint8_t incompatibilite, std::uint32_t maxHeures,
                                     bool supprimerIncoherence, bool uniquementSiPossible, TResultatParCode** resultat,
                                     std::uint8_t mode) {
  TOrdreDBReseauModal* o = cmcaOrdre(base, "TOrdreCreerContrainteMatiereClasse", mode);
  if (o != nullptr) {
    // Parameters are identified by position alone. These numbers must agree with those read by the
    // order of the same name, and a new parameter should go at the end.
    o->SetCardinal(0, classe);
    o->SetCardinal(1, matiere1);
    o->SetCardinal(2, matiere2);
    o->SetCardinal(3, incompatibilite);
    o->SetCardinal(4, maxHeures);
    o->SetBooleen(5, supprimerIncoherence);
    o->SetBooleen(6, uniquementSiPossible);
  }
  return ExecuterCreationGenre(o, resultat);
}

// Deletes the current constraint. No number is passed to the order, so the table must be
// positioned first, by Chercher or ChercherParIdent for instance; SupprimerNumero does this for a
// given number.
bool TContrainteMatiereClasse::Supprimer(TNetBase* base, bool forcer, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = cmcaOrdre(base, "TOrdreSupprimerContrainteMatiereClasse", mode);
  if (o != nullptr) {
    o->SetBooleen(0, forcer);
    o->SetBooleen(1, true);
  }
  return cmcaProcedure(o, resultat);
}

bool TContrainteMatiereClasse::SupprimerNumero(TNetBase* base, std::uint32_t contrainte, bool forcer,
                                               TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = Table(base);
  if (t == nullptr || !t->Existe(contrainte)) return cmcaManquant(contrainte, resultat);
  // The guard comes before the move, so that it holds the caller's position and not that of the
  // constraint about to be deleted.
  const TPositionGardee garde(t);
  (void)t->AllerA(contrainte);
  return Supprimer(base, forcer, resultat, mode);
}

bool TContrainteMatiereClasse::SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& contraintes,
                                                bool supprimerSymetrique, TResultatParCode** resultat,
                                                std::uint8_t mode) {
  // The array belongs to this function and the order only points to it; it must therefore live
  // until cmcaProcedure has returned.
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : contraintes) (void)tableau->Ajouter(n);
  TOrdreDBReseauModal* o = cmcaOrdre(base, "TOrdreSupprimerTableauDeContraintesMatiereClasse", mode, tableau.get());
  if (o != nullptr) o->SetBooleen(0, supprimerSymetrique);
  return cmcaProcedure(o, resultat);
}

// Like Supprimer, works on the current constraint and passes no number. The maximum is in grid
// steps, and 0 removes the limit from the displayed text.
bool TContrainteMatiereClasse::ModifierMaxHeures(TNetBase* base, std::uint32_t maxHeures, TResultatParCode** resultat,
                                                 std::uint8_t mode) {
  TOrdreDBReseauModal* o = cmcaOrdre(base, "TOrdreModifierMaxHeuresContrainteMatiereClasse", mode);
  if (o != nullptr) o->SetCardinal(0, maxHeures);
  return cmcaProcedure(o, resultat);
}

bool TContrainteMatiereClasse::ModifierMaxHeuresNumero(TNetBase* base, std::uint32_t contrainte,
                                                       std::uint32_t maxHeures, TResultatParCode** resultat,
                                                       std::uint8_t mode) {
  TNetGenre* t = Table(base);
  // The existence test comes first because the result of AllerA is ignored below: without it, a
  // failed move could leave another constraint current and modify that one.
  if (t == nullptr || !t->Existe(contrainte)) return cmcaManquant(contrainte, resultat);
  const TPositionGardee garde(t);
  (void)t->AllerA(contrainte);
  return ModifierMaxHeures(base, maxHeures, resultat, mode);
}

void TContrainteMatiereClasse::SupprimerContraintesDuCouple(TNetBase* base, std::uint32_t matiere1,
                                                            std::uint32_t matiere2) {
  // The numbers are gathered first and deleted by one single order, so the deletion does not run
  // in the middle of the walk.
  std::vector<std::uint32_t> numeros;
  (void)PourChaqueDuCouple(base, matiere1, matiere2, [&](std::uint32_t n) {
    numeros.push_back(n);
    return false;
  });
  // With nothing to delete, no order is created at all.
  if (numeros.empty()) return;
  TResultatParCode* r = nullptr;
  (void)SupprimerTableau(base, numeros, true, &r, 0);
  Liberer(r);  // the procedure reports nothing
}

// Takes a pair and a kind but no class, unlike Creer; the choice of the classes concerned is left
// to the order.
bool TContrainteMatiereClasse::InitialiserContrainteMatiere(TNetBase* base, std::uint32_t matiere1,
                                                            std::uint32_t matiere2, std::uint8_t incompatibilite,
                                                            TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = cmcaOrdre(base, "TOrdreInitialiserContrainteMatiere", mode);
  if (o != nullptr) {
    o->SetCardinal(0, matiere1);
    o->SetCardinal(1, matiere2);
    o->SetCardinal(2, incompatibilite);
  }
  return cmcaProcedure(o, resultat);
}

bool TContrainteMatiereClasse::Reinitialiser(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return cmcaProcedure(cmcaOrdre(base, "TOrdreReinitialiserContraintesMatiereClasse", mode), resultat);
}

bool TContrainteMatiereClasse::InitialiserDeLaClasse(TNetBase* base, std::uint32_t classe, TResultatParCode** resultat,
                                                     std::uint8_t mode) {
  // The class is given by number, so this does not depend on which class is current.
  TOrdreDBReseauModal* o = cmcaOrdre(base, "TOrdreInitialiserContraintesMatieresDeLaClasse", mode);
  if (o != nullptr) o->SetCardinal(0, classe);
  return cmcaProcedure(o, resultat);
}

}  // namespace brevanor
