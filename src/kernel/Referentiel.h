#pragma once
// The referential: the process-wide schema of the data kernel. One node per article class,
// rooted at TArticle and following the class hierarchy, records the class's own published
// fields, the tables that hold its articles with their bases, and the reference columns
// that point at its articles. It answers which articles reference an article, which tables
// a base holds, and copies or frees all tables of a base.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/services/Arbre.h"
#include "core/services/Verification.h"
#include "kernel/ArrayOfBaseEtTable.h"
#include "kernel/CustomChamp.h"
#include "kernel/ExportXML.h"

namespace brevanor {

class TBase;
class TChampReference;
class TClasseArticleMeta;
class TCustomFiltreArticle;
class TListeArticles;
class TArticle;
class TNoeudReferentiel;
class TInfosAcces;

// Contents of an XML export of the referential.
enum TypeContenuXML : std::uint8_t { CX_Referentiel = 1, CX_Schema = 2, CX_Donnees = 4 };

// A visitor of tables: true stops the walk.
using TVisiteurTables = std::function<bool(TCustomTable*)>;

// The self-check of the referential: the schema's consistency, node by node.
class TVerifierReferentiel : public TCustomVerifiable {
  BV_CLASSE(TVerifierReferentiel)

 public:
  explicit TVerifierReferentiel(TNoeudReferentiel* noeud = nullptr) : TCustomVerifiable(false, nullptr), Noeud(noeud) {}
  [[nodiscard]] TErreur* Verifier(TOptionsVerification* options) override;
  // A change of the tree asks for a new check.
  bool AVerifier = false;

 private:
  TNoeudReferentiel* Noeud;
};

class TNoeudReferentiel : public TArbre {
  BV_CLASSE(TNoeudReferentiel)

 public:
  TNoeudReferentiel() = default;
  explicit TNoeudReferentiel(const TClasseArticleMeta* classe) : ClasseArticle(classe) {}
  void Construire() override;
  void AvantDestruction() override;

  // Attaches the child, then numbers the children again.
  std::int32_t Ajouter(TArbre* enfant) override;
  bool Retirer(TArbre* noeud) override;
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  // "Classe = %s; Adresse = %s; Nombre champs = %d; Nombre tables = %d"
  std::string EnTexte() override;

  // The numbers from the root down, joined by ".".
  std::string Adresse() const;
  TNoeudReferentiel* Parent() const { return static_cast<TNoeudReferentiel*>(GetParent()); }
  TNoeudReferentiel* Fils(std::int32_t i) const { return static_cast<TNoeudReferentiel*>(Enfant(i)); }
  // The pair of the base, when the node has one.
  std::optional<TypeBaseEtTable> PaireDe(TBase* base) const;
  // The fields the class declares itself (beyond its parent's).
  std::int32_t NombreChampsPropres() const;
  TChampPublie* ChampPropre(std::int32_t i) const;
  // -1, 0 or 1: this node's place in the tree against the other's (0 when one is an
  // ancestor of the other).
  std::int8_t ComparerPlace(const TNoeudReferentiel* autre) const;
  TVerifierReferentiel* Verifiable();

  const TClasseArticleMeta* ClasseArticle = nullptr;
  // Every published field of the class; its own begin at PremierChampPropre.
  TPossede<TListeChampsPublies> ChampsPropres;
  std::int32_t PremierChampPropre = 0;
  std::vector<const TClasse*> ClassesBases;  // sorted, no duplicates
  TPossede<TArrayOfBaseEtTable> BasesEtTables;
  TPossede<TArrayOfChamp> ChampsReferencants;
  std::int32_t Niveau = 0;
  std::int32_t Numero = 0;
  bool EnDestruction = false;

 private:
  void Numeroter();
  TPossede<TVerifierReferentiel> FVerifiable;
};

// The class-level access to the referential.
class TReferentiel : public TClasseNonInstanciable {
  BV_CLASSE(TReferentiel)

 public:
  // The node of the class, made (with the nodes it needs) when missing.
  static bool DeclarerClasse(const TClasseArticleMeta& classe);
  static void DeclarerTable(TCustomTable* table);
  static bool RetirerTable(TCustomTable* table);
  static void DeclarerChampReference(TChampReference* colonne, const TClasse& classeReferencee);
  static void RetirerChampReference(TChampReference* colonne, const TClasse& classeReferencee);
  // All published fields of the class, inherited first; the caller owns the list.
  static TListeChampsPublies* ChampsPublies(const TClasseArticleMeta& classe);
  // The access path of the field numeroChamp of the class, or nil.
  static TInfosAcces* InfosAcces(const TClasseArticleMeta& classe, std::int32_t numeroChamp);
  // A new list of the articles that reference the article (in base, when given).
  static TListeArticles* ListeArticlesReferencants(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre,
                                                   bool doublons, TBase* base);
  static TListeArticles* ListeReferencantsArticle(TArticle* article, TCustomFiltreArticle* filtre, bool doublons,
                                                  TBase* base);
  // Visits the tables (of the base when given), parents before children.
  static void TraiterTables(const TVisiteurTables& visiteur, TBase* base);
  // The tables of the class's subtree in the base.
  static std::vector<TCustomTable*> TablesDeClasse(const TClasseArticleMeta& classe, TBase* base);
  static std::int32_t NombreTables(TBase* base);
  // Frees every table of the base.
  static void SupprimerTables(TBase* base);
  // Frees the tables of cible, then copies there every table of source.
  static void CopierBase(TBase* source, TBase* cible);
  // Writes the referential, the schema and the data (contenu: CX_ flags) under the node.
  static void ExporterXML(platform::TElementXml noeud, std::uint8_t contenu, TBase* base);

  // The node of the class; nil when it has none. The root when the tree exists.
  static TNoeudReferentiel* Noeud(const TClasse& classe);
  static TNoeudReferentiel* Racine();
  // Frees the tree (module end).
  static void Finaliser();
};

}  // namespace brevanor
