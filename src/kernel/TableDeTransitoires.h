#pragma once
// Tables of working copies: one per article class, made on first use. A working copy keeps
// its values here, and the column "ArticleOrigine" records the article it was copied from,
// its source. The table notifies nobody and hands itself to the collector of temporary
// objects once it is empty at a collection pass.
#include <cstdint>
#include <string>

#include "core/services/RamasseMiettes.h"
#include "kernel/ArrayOfTableDeTransitoires.h"
#include "kernel/CustomTable.h"

namespace brevanor {

class TArticle;
class TChampReference;
class TFabriqueTransitoires;

class TTableDeTransitoires : public TCustomTable, public ICollectable {
  BV_CLASSE(TTableDeTransitoires)

 public:
  TTableDeTransitoires();
  explicit TTableDeTransitoires(const TClasseArticleMeta& classe, std::int32_t taillePage = 1024);
  void Construire() override;
  ~TTableDeTransitoires() override;
  std::int32_t QueryInterface(const TGUID& iid, void** obj) override;

  // The table of working copies of the class, made and registered when missing.
  static TTableDeTransitoires* TablePourClasse(const TClasse& classe);
  // The table of working copies of the class when there is one; nil otherwise.
  static TTableDeTransitoires* TableExistante(const TClasse& classe);
  // Frees every table of working copies (module end).
  static void Finaliser();

  // --- Replaced operations ----------------------------------------------------------------
  void Assigner(TCustomTable*, TBase*, TBase*) override {}
  // The reference of the source of the copy at the position.
  void ReferenceDePosition(std::int32_t position, TypeReferenceArticle& reference) override;
  bool NouvelArticle(std::int32_t& position) override;
  bool SupprimerArticle(std::int32_t numero) override;
  // Writes the article into the copy, which takes it as its source.
  bool ModifierTransitoire(TArticle* article, std::int32_t position) override;
  // Writes the copy back into its source.
  bool EcrireEnNumero(std::int32_t numero, TArticle* article) override;
  // Deletes the source article of the copy; true and nothing done without source.
  bool Supprimer(TArticle* article) override;
  std::string TexteErreur() override;
  bool EstTableDeTransitoires() const override { return true; }

  // --- Working copies ---------------------------------------------------------------------
  TArticle* FabriquerArticle(TCustomTable* table, std::int32_t numero);
  void RendreArticle(TArticle* article);
  TCustomTable* TableDOrigine(std::int32_t position);
  std::int32_t NumeroDOrigine(std::int32_t position);
  void InitialiserValeurs(std::int32_t position);
  // The source of the copy at position becomes (tableSource, positionSource), its values
  // copied when asked.
  void AffecterOrigine(std::int32_t positionSource, TCustomTable* tableSource, bool avecCopie, std::int32_t position);
  // Every copy of the article (table, position) loses its source.
  void DetacherCopies(std::int32_t position, TCustomTable* table);
  TFabriqueTransitoires* Fabrique() const { return FFabrique.get(); }
  TChampReference* ChampOrigine() const { return Origine.get(); }

  // The self-check's options keep their names next to the collection's.
  using TCustomTable::AjouterOptions;
  using TCustomTable::RetirerOptions;
  using TCustomTable::SetOptions;

  // ICollectable: collecting an empty table hands it to the collector of temporary objects.
  TypeOptionsCollecte GetOptions() override { return OptionsCollecte; }
  void SetOptions(TypeOptionsCollecte options) override { OptionsCollecte = options; }
  bool GetCollecteActive() override { return CollecteActive; }
  void SetCollecteActive(bool active) override { CollecteActive = active; }
  void AjouterOptions(TypeOptionsCollecte options) override { OptionsCollecte |= options; }
  void RetirerOptions(TypeOptionsCollecte options) override {
    OptionsCollecte &= static_cast<TypeOptionsCollecte>(~options);
  }
  void Collecter(TypeOptionsCollecte options, TResultat*& resultat) override;

 private:
  TPossede<TFabriqueTransitoires> FFabrique;
  TPossede<TChampReference> Origine;
  TypeOptionsCollecte OptionsCollecte = 0;
  bool CollecteActive = true;
};

}  // namespace brevanor
