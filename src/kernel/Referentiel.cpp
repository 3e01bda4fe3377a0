/*
 * Keeps a tree of the declared article classes, shaped like their inheritance, and records in its
 * nodes the tables of each class per base and the columns that reference it. Declaring a table
 * creates the missing nodes, then puts a pair for its base, if it has one, on the ancestors;
 * searches and visits rely on those pairs, and withdrawing a table undoes them. A reference column
 * is declared on the node of the class it points to, which gives the lookup from an article to
 * those that reference it. A self-check held by the root is marked as due when nodes or reference
 * columns change.
 */
#include "kernel/Referentiel.h"

#include <algorithm>
#include <functional>

#include "core/objects/Format.h"
#include "core/services/Resultat.h"
#include "kernel/Article.h"
#include "kernel/Base.h"
#include "kernel/ChampReference.h"
#include "kernel/FiltreArticle.h"
#include "kernel/InfosAcces.h"
#include "kernel/ListeArticles.h"
#include "kernel/Table.h"
#include "kernel/Verifiables.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TVerifierReferentiel, TCustomVerifiable)
BV_DEFINIR_CLASSE(TNoeudReferentiel, TArbre)
BV_DEFINIR_CLASSE(TReferentiel, TClasseNonInstanciable)

namespace {

TNoeudReferentiel* racine = nullptr;
// The classes whose node is being made: references between classes that point at each
// other stop there.
std::vector<const TClasse*> enDeclaration;

TBase* BaseDe(const TypeBaseEtTable& paire) { return static_cast<TBase*>(paire.Base); }

// The flag is set on the root alone, whose check goes through the whole tree; without a root there
// is nothing to mark.
void MarquerAVerifier() {
  if (racine != nullptr) racine->Verifiable()->AVerifier = true;
}

TArrayOfBaseEtTable* NouvellesPaires() {
  auto* a = Creer<TArrayOfBaseEtTable>(32, true, false, false);
  a->SetAvecDoublons(false);
  a->SetToujoursTrie(true);
  return a;
}

const TClasseArticleMeta* MetaArticle(const TClasse* c) { return dynamic_cast<const TClasseArticleMeta*>(c); }

TNoeudReferentiel* CreerRacine() {
  if (racine == nullptr) {
    racine = Creer<TNoeudReferentiel>(&TArticle::ClasseStatique());
    racine->ChampsPropres.reset(TArticle::ClasseStatique().ListeChampsPublies());
    TSingletonVerifiables::Service()->Ajouter(static_cast<IVerifiable*>(racine->Verifiable()));
  }
  return racine;
}

// Returns the node of the class, made if needed along with those of its referenced classes and
// ancestors. The result is null when the class is already being declared or has no parent node to
// hang from. If a field of A points to a class D derived from A, declaring A tries D first, finds
// that A has no node yet and leaves D for a later declaration.
TNoeudReferentiel* DeclarerNoeud(const TClasseArticleMeta& classe) {
  if (TNoeudReferentiel* n = TReferentiel::Noeud(classe)) return n;
  if (std::find(enDeclaration.begin(), enDeclaration.end(), &classe) != enDeclaration.end()) return nullptr;
  CreerRacine();
  // Marked before the fields are read: with A and B pointing to each other, declaring A leads to
  // B, which skips A, so B is attached first and A after it.
  enDeclaration.push_back(&classe);
  TPossede<TListeChampsPublies> champs(classe.ListeChampsPublies());
  // A referenced class is attached before the class that references it.
  for (std::int32_t i = 0; i < champs->NombreElements(); ++i) {
    TChampPublie* c = champs->Champ(i);
    if (c == nullptr || c->GetType() != tkClass) continue;
    const TClasseArticleMeta* reference = MetaArticle(c->GetClasseValeur());
    if (reference != nullptr && std::find(enDeclaration.begin(), enDeclaration.end(), reference) == enDeclaration.end())
      DeclarerNoeud(*reference);
  }
  TNoeudReferentiel* parent = nullptr;
  if (const TClasseArticleMeta* p = MetaArticle(classe.Parent())) parent = DeclarerNoeud(*p);
  TNoeudReferentiel* noeud = nullptr;
  if (parent != nullptr) {
    noeud = Creer<TNoeudReferentiel>(&classe);
    // The node keeps the fields beyond its parent's: its own.
    const std::int32_t herites = parent->ChampsPropres != nullptr ? parent->PremierChampPropre + parent->NombreChampsPropres() : 0;
    // The list of a class starts with the inherited fields: if the parent has 3 in all and the
    // class 5, its own start at index 3 and count 2. The minimum keeps that count from going below
    // zero when the class's list is the shorter one.
    noeud->PremierChampPropre = std::min(herites, champs->NombreElements());
    // The node keeps the full list, inherited fields included, so a field number can index it
    // directly.
    noeud->ChampsPropres.reset(champs.release());
    parent->Ajouter(noeud);
  }
  enDeclaration.erase(std::find(enDeclaration.begin(), enDeclaration.end(), &classe));
  return noeud;
}

// The table of the node's pair for the base, and the visit of the subtree.
bool VisiterAvecBase(TNoeudReferentiel* n, const TVisiteurTables& visiteur, TBase* base) {
  // A node without pair for the base, or with the pair of a descendant's table, leads to
  // its children; a node with a table of the base visits it and stops there.
  if (const auto paire = n->PaireDe(base); paire && paire->Table != nullptr) return visiteur(paire->Table);
  // True means that the visitor asked to stop, and it ends the visit at every level.
  for (std::int32_t i = 0; i < n->NombreEnfants(); ++i)
    if (VisiterAvecBase(n->Fils(i), visiteur, base)) return true;
  return false;
}

// Unlike the visit for one base, this one goes on below a node that has tables.
bool VisiterTout(TNoeudReferentiel* n, const TVisiteurTables& visiteur) {
  for (std::int32_t i = 0; i < n->BasesEtTables->NombreElements(); ++i) {
    const TypeBaseEtTable p = n->BasesEtTables->ElementDeRang(i);
    if (p.Table != nullptr && visiteur(p.Table)) return true;
  }
  for (std::int32_t i = 0; i < n->NombreEnfants(); ++i)
    if (VisiterTout(n->Fils(i), visiteur)) return true;
  return false;
}

// The node comes before its children, so the tables of a class precede those of its descendants. A
// null base selects the tables declared without a base.
void TablesDuSousArbre(TNoeudReferentiel* n, TBase* base, std::vector<TCustomTable*>& r) {
  if (const auto p = n->PaireDe(base); p && p->Table != nullptr) r.push_back(p->Table);
  for (std::int32_t i = 0; i < n->NombreEnfants(); ++i) TablesDuSousArbre(n->Fils(i), base, r);
}

// Looking at the direct children is enough, because a table puts a pair for its base on each
// ancestor of its node.
bool SousArbreADesTables(TNoeudReferentiel* n, TBase* base) {
  for (std::int32_t i = 0; i < n->NombreEnfants(); ++i)
    if (n->Fils(i)->PaireDe(base)) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Nodes

void TNoeudReferentiel::Construire() {
  TArbre::Construire();
  BasesEtTables.reset(NouvellesPaires());
}

void TNoeudReferentiel::AvantDestruction() {
  // Set before the base class starts its own teardown: from here on Retirer no longer marks the
  // check and Verifiable no longer creates one.
  EnDestruction = true;
  TArbre::AvantDestruction();
}

std::int32_t TNoeudReferentiel::NombreChampsPropres() const {
  return ChampsPropres != nullptr ? ChampsPropres->NombreElements() - PremierChampPropre : 0;
}

TChampPublie* TNoeudReferentiel::ChampPropre(std::int32_t i) const { return ChampsPropres->Champ(PremierChampPropre + i); }

std::int32_t TNoeudReferentiel::Ajouter(TArbre* enfant) {
  const std::int32_t r = TArbre::Ajouter(enfant);
  // Places are compared by level and number, so both are renewed at once. The level of this node
  // must already be right, as those of its children are counted from it.
  Numeroter();
  MarquerAVerifier();
  return r;
}

bool TNoeudReferentiel::Retirer(TArbre* noeud) {
  // Read before the removal, since the node may no longer know its parent afterwards, and its
  // former siblings need new numbers without a gap.
  TArbre* parent = noeud != nullptr ? noeud->GetParent() : nullptr;
  const bool r = TArbre::Retirer(noeud);
  if (r && parent != nullptr) static_cast<TNoeudReferentiel*>(parent)->Numeroter();
  if (!EnDestruction) MarquerAVerifier();
  return r;
}

void TNoeudReferentiel::Numeroter() {
  for (std::int32_t i = 0; i < NombreEnfants(); ++i) {
    TNoeudReferentiel* f = Fils(i);
    f->Niveau = Niveau + 1;
    f->Numero = i;
    f->Numeroter();
  }
}

std::string TNoeudReferentiel::Adresse() const {
  // With a root numbered 0, the second child of its third child has the address 0.2.1.
  std::string r = std::to_string(Numero);
  for (const TNoeudReferentiel* p = Parent(); p != nullptr; p = p->Parent()) r = std::to_string(p->Numero) + "." + r;
  return r;
}

// For a base that is not null, no pair means that neither this class nor a descendant has a table
// there; a pair with a null table means that only descendants have one.
std::optional<TypeBaseEtTable> TNoeudReferentiel::PaireDe(TBase* base) const {
  for (std::int32_t i = 0; i < BasesEtTables->NombreElements(); ++i) {
    const TypeBaseEtTable p = BasesEtTables->ElementDeRang(i);
    if (BaseDe(p) == base) return p;
  }
  return std::nullopt;
}

// Tells where the other node stands in tree order: -1 before this one, 1 after it, 0 when they are
// the same or one is an ancestor of the other. For this node at 0.1.2 and the other at 0.3, this
// side climbs to 0.1, both then share a parent, and 3 against 1 gives 1.
std::int8_t TNoeudReferentiel::ComparerPlace(const TNoeudReferentiel* autre) const {
  const TNoeudReferentiel* a = this;
  const TNoeudReferentiel* b = autre;
  if (a == b) return 0;
  while (a->Niveau > b->Niveau) a = a->Parent();
  while (b->Niveau > a->Niveau) b = b->Parent();
  if (a == b) return 0;
  while (a->Parent() != b->Parent()) {
    a = a->Parent();
    b = b->Parent();
  }
  return b->Numero < a->Numero ? -1 : 1;
}

TVerifierReferentiel* TNoeudReferentiel::Verifiable() {
  if (!FVerifiable && !EnDestruction) FVerifiable.reset(Creer<TVerifierReferentiel>(this));
  return FVerifiable.get();
}

std::string TNoeudReferentiel::TracerProprietes(TCustomTraceur* traceur) {
  if (traceur == nullptr) traceur = TraceurParDefaut();
  std::string r = TArbre::TracerProprietes(traceur);
  r += traceur->EcrireValeur("Classe", ClasseArticle != nullptr ? std::string(ClasseArticle->Nom()) : std::string());
  r += traceur->EcrireValeur("Adresse", Adresse());
  for (std::int32_t i = 0; i < NombreChampsPropres(); ++i) r += ChampPropre(i)->Tracer(false, traceur);
  for (const TClasse* c : ClassesBases) r += traceur->EcrireValeur("ClasseBase", std::string(c->Nom()));
  r += BasesEtTables->TracerElements(false, traceur);
  return r;
}

std::string TNoeudReferentiel::EnTexte() {
  return Formater("Classe = %s; Adresse = %s; Nombre champs = %d; Nombre tables = %d",
                  {ClasseArticle != nullptr ? std::string(ClasseArticle->Nom()) : std::string(), Adresse(),
                   NombreChampsPropres(), BasesEtTables->NombreElements()});
}

// ---------------------------------------------------------------------------
// Self-check of the schema

TErreur* TVerifierReferentiel::Verifier(TOptionsVerification* options) {
  TResultat* erreurs = nullptr;
  std::function<void(TNoeudReferentiel*)> examiner = [&](TNoeudReferentiel* n) {
    auto erreur = [&](const std::string& texte) { TErreur::AjouterA(Creer<TErreur>(texte), erreurs, "TVerifierReferentiel.Verifier"); };
    TNoeudReferentiel* parent = n->Parent();
    if (parent != nullptr && n->ClasseArticle != nullptr && parent->ClasseArticle != n->ClasseArticle->Parent())
      erreur(Formater("La classe du noeud parent (%s) n'est pas un ancêtre de la classe du noeud (%s)",
                      {std::string(parent->ClasseArticle->Nom()), std::string(n->ClasseArticle->Parent()->Nom())}));
    for (std::int32_t i = 0; i < n->BasesEtTables->NombreElements(); ++i) {
      const TypeBaseEtTable p = n->BasesEtTables->ElementDeRang(i);
      TBase* b = BaseDe(p);
      if (b != nullptr) {
        if (parent != nullptr && !parent->PaireDe(b))
          erreur(Formater("Le père du noeud devrait avoir la même base : %s", {n->EnTexte()}));
        // The visit for one base stops at the first node with a table, so it would not reach
        // tables declared below this one.
        if (p.Table != nullptr && SousArbreADesTables(n, b))
          erreur(Formater("Un fils du noeud ne doit pas avoir la même base : %s", {n->EnTexte()}));
      } else if (p.Table == nullptr) {
        erreur(Formater("Table et Base à NIL pour le noeud : %s", {n->EnTexte()}));
      }
      if (p.Table == nullptr) continue;
      for (std::int32_t c = 0; c < p.Table->NombreChamps(); ++c) {
        auto* ref = dynamic_cast<TChampReference*>(p.Table->Champ(c));
        if (ref == nullptr || ref->GetClasseArticles() == nullptr) continue;
        TNoeudReferentiel* cible = TReferentiel::Noeud(*ref->GetClasseArticles());
        // The answer 1 places the referenced class after this one, against the order that puts
        // referenced classes first. The loop stops at the first such column of the table.
        if (cible != nullptr && n->ComparerPlace(cible) == 1) {
          erreur(Formater("Erreur d'ordonnancement des tables dans le référentiel : %s --> %s",
                          {std::string(n->ClasseArticle->Nom()), std::string(ref->GetClasseArticles()->Nom())}));
          break;
        }
      }
    }
    // The access paths of the published fields: the first incorrect step.
    for (std::int32_t f = 0; n->ChampsPropres && f < n->ChampsPropres->NombreElements(); ++f) {
      TChampPublie* champ = n->ChampsPropres->Champ(f);
      TInfosAcces* chemin = champ != nullptr ? champ->GetInfosAcces() : nullptr;
      if (chemin == nullptr) continue;
      const TClasse* liste = n->ClasseArticle;      // the class the current field is listed for
      const TClasse* type = champ->GetType() == tkClass ? champ->GetClasseValeur() : nullptr;
      for (std::int32_t e = 0; e < chemin->NombreElements(); ++e) {
        const TypeItemInfoAcces etape = chemin->ElementDeRang(e);
        const auto* meta = dynamic_cast<const TClasseArticleMeta*>(etape.ClasseArticle);
        TNoeudReferentiel* ne = meta != nullptr ? TReferentiel::Noeud(*meta) : nullptr;
        // Step numbers index the full list, inherited fields included. An undeclared class or a
        // number out of range leaves g null, which makes the step incorrect.
        TChampPublie* g = ne != nullptr && ne->ChampsPropres && etape.NumeroChamp >= 0 &&
                                  etape.NumeroChamp < ne->ChampsPropres->NombreElements()
                              ? ne->ChampsPropres->Champ(etape.NumeroChamp)
                              : nullptr;
        const TClasse* r = g != nullptr && g->GetType() == tkClass ? g->GetClasseValeur() : nullptr;
        const bool reference = r != nullptr && r->HeriteDe(TArticle::ClasseStatique());
        bool correct = false;
        if (g != nullptr && e + 1 < chemin->NombreElements()) {
          // A step before the last must go through a reference to articles and join on to the
          // previous one: forwards when the listed class or the type reached descends from the
          // step's class, backwards when the listed class descends from the class that the column
          // references.
          correct = reference && (liste->HeriteDe(*etape.ClasseArticle) || liste->HeriteDe(*r) ||
                                  (type != nullptr && type->HeriteDe(*etape.ClasseArticle)));
        } else if (g != nullptr) {
          // The last step must give what the field holds: a value of the same type, values for a
          // field that is an array, or articles for a field that is a list of articles.
          correct = (r == nullptr && g->GetType() == champ->GetType()) ||
                    (r == nullptr && type != nullptr && type->HeriteDe(TCustomArray::ClasseStatique())) ||
                    (reference && type != nullptr && type->HeriteDe(TListeArticles::ClasseStatique()));
        }
        if (!correct) {
          erreur(Formater("L'élément (%s, %s) du chemin est incorrect",
                          {std::string(etape.ClasseArticle != nullptr ? etape.ClasseArticle->Nom() : ""),
                           std::to_string(etape.NumeroChamp)}));
          break;
        }
        // The next step may start from either side of this one: the class that holds the column,
        // after a step backwards, or the class it references, after a step forwards.
        liste = etape.ClasseArticle;
        type = r;
      }
    }
    for (std::int32_t i = 0; i < n->NombreEnfants(); ++i) examiner(n->Fils(i));
  };
  if (Noeud != nullptr) examiner(Noeud);
  TResultat* resultat = nullptr;
  if (erreurs != nullptr) TErreur::AjouterA(erreurs, resultat, "TVerifierReferentiel.Verifier");
  TErreur::AjouterA(TCustomVerifiable::Verifier(options), resultat, "TVerifierReferentiel.Verifier");
  AVerifier = false;
  return static_cast<TErreur*>(resultat);
}

// ---------------------------------------------------------------------------
// The referential

TNoeudReferentiel* TReferentiel::Racine() { return racine; }

// Climbs to TArticle by recursion, then goes down one child per level as the calls return. It
// creates nothing: a class that is undeclared, or that is not an article class, gives null.
TNoeudReferentiel* TReferentiel::Noeud(const TClasse& classe) {
  if (racine == nullptr) return nullptr;
  if (&classe == &TArticle::ClasseStatique()) return racine;
  const TClasse* parent = classe.Parent();
  if (MetaArticle(parent) == nullptr) return nullptr;
  TNoeudReferentiel* p = Noeud(*parent);
  if (p == nullptr) return nullptr;
  for (std::int32_t i = 0; i < p->NombreEnfants(); ++i)
    if (p->Fils(i)->ClasseArticle == &classe) return p->Fils(i);
  return nullptr;
}

bool TReferentiel::DeclarerClasse(const TClasseArticleMeta& classe) { return DeclarerNoeud(classe) != nullptr; }

void TReferentiel::DeclarerTable(TCustomTable* table) {
  if (table == nullptr || table->GetClasseArticle() == nullptr) return;
  TNoeudReferentiel* noeud = DeclarerNoeud(*table->GetClasseArticle());
  if (noeud == nullptr) return;
  TBase* base = table->GetBase();
  bool enregistree = false;
  for (std::int32_t i = 0; i < noeud->BasesEtTables->NombreElements(); ++i) {
    TypeBaseEtTable p = noeud->BasesEtTables->ElementDeRang(i);
    if (BaseDe(p) != base) continue;
    // The pair of a descendant's table takes this table; a second table of the class in
    // the base is not recorded.
    if (p.Table == nullptr) {
      p.Table = table;
      noeud->BasesEtTables->SetElementDeRang(i, p);
    }
    enregistree = true;
  }
  if (!enregistree) noeud->BasesEtTables->Ajouter({base, table});
  // A table without a base is recorded on its own node only; the ancestors get no pair.
  if (base == nullptr) return;
  if (&base->Classe() != &TBase::ClasseStatique()) {
    auto& cb = noeud->ClassesBases;
    auto it = std::lower_bound(cb.begin(), cb.end(), &base->Classe());
    if (it == cb.end() || *it != &base->Classe()) cb.insert(it, &base->Classe());
  }
  // These pairs without table guide the visits from the root and let RetirerTable know when an
  // ancestor still has tables below it.
  for (TNoeudReferentiel* a = noeud->Parent(); a != nullptr; a = a->Parent())
    if (!a->PaireDe(base)) a->BasesEtTables->Ajouter({base, nullptr});
}

// The node and the pair are found through the table's class and base, so both must still be set
// when this is called. A table that was not recorded gives false.
bool TReferentiel::RetirerTable(TCustomTable* table) {
  if (racine == nullptr || table == nullptr || table->GetClasseArticle() == nullptr) return false;
  TNoeudReferentiel* noeud = Noeud(*table->GetClasseArticle());
  if (noeud == nullptr) return false;
  TBase* base = table->GetBase();
  bool retiree = false;
  for (std::int32_t i = 0; i < noeud->BasesEtTables->NombreElements(); ++i) {
    const TypeBaseEtTable p = noeud->BasesEtTables->ElementDeRang(i);
    if (BaseDe(p) != base || p.Table != table) continue;
    if (base != nullptr && SousArbreADesTables(noeud, base)) {
      // Tables of descendant classes remain in the base: the pair stays, without table.
      noeud->BasesEtTables->SetElementDeRang(i, {base, nullptr});
    } else {
      noeud->BasesEtTables->SupprimerEtDecaler(i, false);
    }
    retiree = true;
    break;
  }
  if (!retiree || base == nullptr) return retiree;
  // An ancestor loses its pair once it has neither a table nor a child with a pair. The climb
  // stops at the first one that still needs its pair, since those above it then have a child with
  // one.
  for (TNoeudReferentiel* a = noeud->Parent(); a != nullptr; a = a->Parent()) {
    const auto p = a->PaireDe(base);
    if (!p || p->Table != nullptr || SousArbreADesTables(a, base)) break;
    for (std::int32_t i = 0; i < a->BasesEtTables->NombreElements(); ++i)
      if (BaseDe(a->BasesEtTables->ElementDeRang(i)) == base) {
        a->BasesEtTables->SupprimerEtDecaler(i, false);
        break;
      }
  }
  return true;
}

// Records the column on the node of the class it points to, not of the class that holds it, and
// creates that node if needed.
void TReferentiel::DeclarerChampReference(TChampReference* colonne, const TClasse& classeReferencee) {
  const TClasseArticleMeta* meta = MetaArticle(&classeReferencee);
  if (meta == nullptr) return;
  TNoeudReferentiel* noeud = DeclarerNoeud(*meta);
  if (noeud == nullptr) return;
  if (!noeud->ChampsReferencants) {
    noeud->ChampsReferencants.reset(Creer<TArrayOfChamp>(32, true, false, false));
    noeud->ChampsReferencants->SetCritereComparaison(1);
    noeud->ChampsReferencants->SetAvecDoublons(false);
  }
  noeud->ChampsReferencants->Ajouter(colonne);
  MarquerAVerifier();
}

void TReferentiel::RetirerChampReference(TChampReference* colonne, const TClasse& classeReferencee) {
  // The class must be the one given at declaration, as the column is looked for on that node only.
  TNoeudReferentiel* noeud = Noeud(classeReferencee);
  if (noeud == nullptr || !noeud->ChampsReferencants) return;
  auto* a = noeud->ChampsReferencants.get();
  for (std::int32_t i = 0; i < a->NombreElements(); ++i)
    if (a->ElementDeRang(i) == colonne) {
      a->SupprimerEtDecaler(i, false);
      break;
    }
  MarquerAVerifier();
}

TInfosAcces* TReferentiel::InfosAcces(const TClasseArticleMeta& classe, std::int32_t numeroChamp) {
  TNoeudReferentiel* n = Noeud(classe);
  if (n == nullptr || !n->ChampsPropres || numeroChamp < 0 || numeroChamp >= n->ChampsPropres->NombreElements())
    return nullptr;
  TChampPublie* c = n->ChampsPropres->Champ(numeroChamp);
  return c != nullptr ? c->GetInfosAcces() : nullptr;
}

TListeChampsPublies* TReferentiel::ChampsPublies(const TClasseArticleMeta& classe) {
  if (Noeud(classe) == nullptr) return Creer<TListeChampsPublies>();
  return classe.ListeChampsPublies();
}

TListeArticles* TReferentiel::ListeArticlesReferencants(const TypeReferenceArticle& reference,
                                                        TCustomFiltreArticle* filtre, bool doublons, TBase* base) {
  auto* resultat = Creer<TListeArticles>(true, 32, true);
  if (EstReferenceNulle(reference) || reference.Table->GetClasseArticle() == nullptr) return resultat;
  // A column that references an ancestor class can hold this article too, hence the climb to the
  // root.
  for (TNoeudReferentiel* n = Noeud(*reference.Table->GetClasseArticle()); n != nullptr; n = n->Parent()) {
    if (!n->ChampsReferencants) continue;
    // The list of columns may change while the articles are filtered: walk a copy.
    std::vector<TChampReference*> colonnes;
    for (std::int32_t i = 0; i < n->ChampsReferencants->NombreElements(); ++i)
      colonnes.push_back(static_cast<TChampReference*>(n->ChampsReferencants->ElementDeRang(i)));
    for (TChampReference* c : colonnes) {
      TCustomTable* t = c->GetTable();
      if (t == nullptr) continue;
      if (filtre != nullptr && filtre->IgnorerTransitoires && t->EstTableDeTransitoires()) continue;
      if (base != nullptr && t->GetBase() != base) continue;
      TPossede<TListeArticles> trouves(c->ArticlesReferencant(reference, filtre));
      for (std::int32_t i = 0; i < trouves->NombreElements(); ++i) {
        const TypeReferenceArticle r = trouves->ElementDeRang(i);
        // An article that points to the target through two columns is found twice; without
        // doublons the second find is dropped.
        if (!doublons && resultat->Contient(r)) continue;
        resultat->Ajouter(r);
      }
    }
  }
  return resultat;
}

TListeArticles* TReferentiel::ListeReferencantsArticle(TArticle* article, TCustomFiltreArticle* filtre, bool doublons,
                                                       TBase* base) {
  return ListeArticlesReferencants(article != nullptr ? article->Reference() : ReferenceArticleNulle(), filtre,
                                   doublons, base);
}

void TReferentiel::TraiterTables(const TVisiteurTables& visiteur, TBase* base) {
  if (racine == nullptr) return;
  // Without a base the tables of all bases are visited, whereas TablesDeClasse takes a null base
  // to mean the tables that have none.
  if (base != nullptr) {
    VisiterAvecBase(racine, visiteur, base);
  } else {
    VisiterTout(racine, visiteur);
  }
}

std::vector<TCustomTable*> TReferentiel::TablesDeClasse(const TClasseArticleMeta& classe, TBase* base) {
  std::vector<TCustomTable*> r;
  if (TNoeudReferentiel* n = Noeud(classe)) TablesDuSousArbre(n, base, r);
  return r;
}

std::int32_t TReferentiel::NombreTables(TBase* base) {
  return static_cast<std::int32_t>(TablesDeClasse(TArticle::ClasseStatique(), base).size());
}

void TReferentiel::SupprimerTables(TBase* base) {
  // The tables are gathered in a vector first, so the pairs can change while they are freed.
  for (TCustomTable* t : TablesDeClasse(TArticle::ClasseStatique(), base)) Liberer(t);
}

void TReferentiel::CopierBase(TBase* source, TBase* cible) {
  // The target loses its tables before the source is read, so the two must be different bases.
  SupprimerTables(cible);
  // Parents before children: a referenced class's table is copied first.
  std::vector<TCustomTable*> tables;
  // Gathered before the first copy is made, since DeclarerTable changes the pairs that the visit
  // reads.
  TraiterTables([&](TCustomTable* t) { tables.push_back(t); return false; }, source);
  for (TCustomTable* t : tables) {
    auto* copie = dynamic_cast<TCustomTable*>(t->Classe().CreerVierge());
    if (copie == nullptr) continue;
    // The copy is filled first, because DeclarerTable reads its class and base.
    copie->Assigner(t, source, cible);
    DeclarerTable(copie);
  }
}

void TReferentiel::Finaliser() {
  // The check is withdrawn from the service first, because the root owns it and takes it along
  // when freed. With the root null again, later searches find no node.
  if (racine != nullptr) TSingletonVerifiables::Service()->Retirer(static_cast<IVerifiable*>(racine->Verifiable()));
  Liberer(racine);
  racine = nullptr;
  enDeclaration.clear();
}

}  // namespace brevanor
