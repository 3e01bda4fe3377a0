#pragma once
// What the conversion of an older base asks of the program with windows, for every base it
// reads (installed before the base's conversion runs):
//  - the rooms: a room of an older base put right: a room that holds no course at once (a
//    count of 0, which no room of this version has) holds one; the rooms so put right are the
//    ones the room list must show, left alone extracted (the grids' extraction of the current
//    base) in place of the rooms extracted before;
//  - the displays: the display made current (the key the program shows once the base is
//    open), the column captions translated again and the lists laid out with them, the
//    displays refreshed; a base other than the main one, read while the main one is open, is
//    read for a merge. The display settings of this version have one place, so there is
//    nothing to move, and the display option that older versions turned on stays as the user
//    set it.
//  - the course-column print layouts: those of the program's column catalogue (the lists'
//    module's), which the main base's display preferences are read over; a base read beside
//    the main one has none.
#include <cstdint>
#include <string>
#include <vector>

#include "model/conversion/ServicesConversion.h"
#include "ui/grid/ExtractionsGrilles.h"

namespace brevanor {

class TApplicationClientServeurGraphiqueZOK;
class TContexteApplication;

// Also what the grids' extraction asks of the rooms: the rooms to extract are those put right
// since the base was read that still hold one course at once; the filter's rooms are the rooms
// the room list has extracted now.
class TSallesConversionProgramme final : public ISallesConversion, public ISallesAExtraire {
 public:
  TSallesConversionProgramme(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), Numero(numeroBase) {}
  bool ExtraireSallesSimples(bool signaler) override;
  void CorrigerSalle(std::uint32_t salle) override;
  std::vector<std::uint32_t> SallesAExtraire() override;
  std::vector<std::uint32_t> SallesFiltre() override;

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
  std::vector<std::uint32_t> Corrigees;
};

class TAffichagesConversionProgramme final : public IAffichagesConversion {
 public:
  TAffichagesConversionProgramme(TApplicationClientServeurGraphiqueZOK& application, std::int32_t numeroBase)
      : Application(application), Numero(numeroBase) {}
  void ChoisirAffichageCourant(const std::string& module, const std::string& onglet,
                               const std::string& affichage) override;
  void DeplacerReglagesAffichage() override {}
  bool OptionAffichageFixeeParUtilisateur() override { return true; }
  void ActiverOptionAffichage() override {}
  bool FusionEnCours() override;
  void TraduireColonnes() override;
  void RafraichirLibellesColonnes() override;
  void ActualiserAffichages() override;

 private:
  TApplicationClientServeurGraphiqueZOK& Application;
  std::int32_t Numero;
};

// Registers the three with the bases of the application, each base given its own unless a caller
// installed one there.
void InstallerServicesConversionProgramme(TApplicationClientServeurGraphiqueZOK& application);

}  // namespace brevanor
