#pragma once
// The table of a declared kind: a product table whose routines, record layout and indexes
// come from the kind's declaration.
#include <cstdint>
#include <string>
#include <vector>

#include "model/orders/Genres.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

class TNetGenre : public TNetQoZoK {
  BV_CLASSE(TNetGenre)

 public:
  TNetGenre() = default;
  // The table reads and writes the older layout given (nil: the current one); a writing of
  // the table takes the layout of the header the base writes.
  TNetGenre(TNetBase* base, std::string extension, std::string nom, const TGenreTable& genre, bool identsAutomatiques,
            const TFormeAncienne* forme = nullptr);

  const TGenreTable& Genre() const { return *Declaration; }
  // The older layout the table reads; nil for the current one.
  const TFormeAncienne* Forme() const { return FormeLue; }
  // Its reader's class name (ClassePourEntete).
  std::string NomLecteur() const;
  // Before the table is written: the layout of the header the base writes (a base opened
  // from an older file is saved in the current layout under the current header).
  [[nodiscard]] TResultat* AvantEcriture() override;
  // A kind kept only by older bases is not written under a header that reads none of its layouts.
  bool EcriteDansFichier() const override;
  // The kind's hooks around the reading of the table from a base file.
  [[nodiscard]] TResultat* AvantLecture() override;
  [[nodiscard]] TResultat* ApresLecture() override;
  // The checks of the kind's verifier rows, made on first use.
  [[nodiscard]] TErreur* Verifier(TOptionsVerification* options) override;
  // One verifier row of the kind's declaration (its rank in the list) over the whole table,
  // alone; nil when it reported nothing (or there is no such row).
  [[nodiscard]] TErreur* VerifierSelonLigne(std::size_t ligne, TOptionsVerification* options);
  // By the kind's merge rule: each source record (source table of the parameters) goes in
  // through its wire form, references as idents found again in this base, created here.
  [[nodiscard]] TResultat* FusionnerArticle(void* source, TNetParametresFusion* parametres) override;
  // The kind's check before a merge (TGenreTable::AvantFusion) and its pass after it
  // (ApresFusion), after the inherited ones.
  [[nodiscard]] TResultat* AvantFusionTable(TCustomNetTable* source, TNetParametresFusion* parametres) override;
  [[nodiscard]] TResultat* FinFusionTable(TCustomNetTable* source, TNetParametresFusion* parametres) override;
  // The kind's hook before a change (TGenreTable::AvantModification), then the inherited one.
  std::int32_t AvantModificationArticle(std::int32_t genre, std::uint32_t numero, const void* tampon) override;
  // The kind's upkeep after a change (TGenreTable::ApresChangement), then the inherited one.
  std::int32_t ApresModificationArticle(std::int32_t genre, std::uint32_t numero) override;
  // After a change applied from a command: a command replayed from the journal whose
  // references named nothing kept them at none; their failures join the answer.
  [[nodiscard]] TResultat* ApresApplication(const void* reseau, void* curseur, std::int32_t genre) override;
  // The kind's pass once its base's files are read (TGenreTable::ApresChargement): the table
  // hears its base's end of load.
  bool Notification(TObject* editeur, TypeEventId evenement, TObject* objet) override;
  void AvantDestruction() override;
  // The failure text of the last conversion that failed; empty after one that passed.
  const std::string& DernierEchec() const { return Echec; }
  void NoterEchec(std::string echec) { Echec = std::move(echec); }
  // The failure texts of the references of the record being read from the base file that
  // named nothing (kept at their none value); the after-read step takes them.
  std::vector<std::string>& ReferencesInvalidesLues() { return InvalidesLues; }

  // The current record's buffer, as the kind's record.
  std::uint8_t* Article() const { return static_cast<std::uint8_t*>(Curseur()); }
  // Makes the record of that number current; false when there is none.
  bool AllerA(std::uint32_t numero);
  bool Existe(std::uint32_t numero) const;
  // The number of the record whose key in the unique index equals the record's; 0 when none.
  std::uint32_t ChercherCle(std::int32_t index, const void* article);

  // The maker of the registry's declarations: the table of the kind of that network name.
  static TCustomNetTable* Fabriquer(TNetBase* base, const std::string& nom, const std::string& extension,
                                    bool identsAutomatiques);

 private:
  const TGenreTable* Declaration = nullptr;
  const TFormeAncienne* FormeLue = nullptr;
  std::string Echec;
  std::vector<std::string> InvalidesLues;
  TNetBase* BaseEcoutee = nullptr;  // the base whose end of load the table hears

  void PrendreForme(const TFormeAncienne* forme);
};

}  // namespace brevanor
