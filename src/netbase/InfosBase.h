#pragma once
// The product's control object, which keeps the base's settings record in the "PARAM"
// section of the base file, and the undo record that puts the settings back when a
// transaction is rolled back.
#include <cstdint>
#include <vector>

#include "netbase/ControleBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

class TNetFormatter;

// The settings record's stream form; false when the bytes are not one whole record of the
// known form (the destination is then left as it was).
void EcrireInfosBase(platform::TFlux* flux, const TypeInfosBase& infos);
[[nodiscard]] bool LireInfosBase(platform::TFlux* flux, std::uint32_t taille, TypeInfosBase& infos);
// The size of the record's stream form.
[[nodiscard]] std::uint32_t TailleFluxInfosBase(const TypeInfosBase& infos);
// The logo at the end of the record: its length L (32 bits) and its L bytes. Writing needs
// room for 4 + L in reste and takes it (false, nothing written, when there is less); reading
// takes 4 + L from the reste bytes at p (false when fewer are left); a length 0 leaves the
// logo as it was.
[[nodiscard]] bool EcrireLogo(std::vector<std::uint8_t>& sortie, const std::vector<std::uint8_t>& logo,
                              std::uint64_t& reste);
[[nodiscard]] bool LireLogo(const std::uint8_t*& p, std::uint64_t& reste, std::vector<std::uint8_t>& logo);

// What the model does around the reading of a base's settings record, at the points of the
// reading where the record needs it (each may be nil: nothing is done). The base is the one
// whose record is read (nil when a bare record is read).
struct TEtapesLectureInfosBase {
  using TEtape = void (*)(TNetBaseZoK* base, TypeInfosBase& infos);
  TEtape Initialiser = nullptr;              // before reading: the defaults of a record without grid
  TEtape ApresGrille = nullptr;              // after the grid dimensions
  TEtape ApresAnnee = nullptr;               // after the last day of the school year
  TEtape ApresTexteCourt = nullptr;          // after the short text: the worked days adjusted
  TEtape ApresLibellesExtraction = nullptr;  // after the extraction labels: the grid rebuilt
  TEtape TextesDepuisHeures = nullptr;       // after the place times: each text from its time
  TEtape HeuresDepuisTextes = nullptr;       // after the place times of an older layout: each time from its text
};
// Installed by the model when its module starts (before any base is read); read from any thread.
void InstallerEtapesLectureInfosBase(const TEtapesLectureInfosBase& etapes);
const TEtapesLectureInfosBase& EtapesLectureInfosBase();

class TNetControleBaseZoK : public TNetControleBase {
  BV_CLASSE(TNetControleBaseZoK)

 public:
  TNetControleBaseZoK() = default;
  using TNetControleBase::TNetControleBase;
  // Reads its base's settings record; a section that is not one raises
  // EExceptionLectureFichier "Erreur de lecture des paramètres".
  [[nodiscard]] TResultat* LireParametres(TNetFormatter* f, std::uint32_t taille) override;
  // A refused write raises EExceptionEcritureFichier.
  [[nodiscard]] TResultat* EcrireParametres(TNetFormatter* f) override;
};

class TInfosRollbackPreferencesZOK : public TInfosRollback {
  BV_CLASSE(TInfosRollbackPreferencesZOK)

 public:
  TInfosRollbackPreferencesZOK() = default;
  explicit TInfosRollbackPreferencesZOK(const TypeInfosBase& infos) : Copie(infos) {}
  void Annuler(TNetBaseZoK* base) override;
  bool Reutilisable() const override { return true; }
  // Saves the settings record again, for a transaction object used again.
  void Reprendre(const TypeInfosBase& infos) { Copie = infos; }

 private:
  TypeInfosBase Copie;
};

}  // namespace brevanor
