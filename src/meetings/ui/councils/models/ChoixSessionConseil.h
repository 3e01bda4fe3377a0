#pragma once
// The council session chooser at the top of the council participant lists: the participants
// of one session, chosen among the sessions in name order ("name du start au end"), or all
// participants. Choosing a session makes it the current council session for every council
// display; all participants clears it, and leaving the list in that mode gives the session
// back. All participants can be chosen only on the participant tabs' list displays.
#include <cstdint>
#include <string>
#include <vector>

#include "meetings/ui/councils/models/ContexteSessionsConseil.h"

namespace brevanor {

class TModeleChoixSessionConseil {
 public:
  TModeleChoixSessionConseil(TNetBase* base, IServicesSessionsConseil* services);
  // Leaving the list: in all-participants mode the chooser's session becomes current again.
  ~TModeleChoixSessionConseil();
  TModeleChoixSessionConseil(const TModeleChoixSessionConseil&) = delete;
  TModeleChoixSessionConseil& operator=(const TModeleChoixSessionConseil&) = delete;

  IServicesSessionsConseil& Servir() { return Services != nullptr ? *Services : Defaut; }

  // The list's items and their sessions; the chosen item (-1 none).
  std::vector<std::string> Items;
  std::vector<std::uint32_t> SessionsItems;
  int ItemChoisi = -1;
  // The two radio buttons and the list's enabling.
  bool TousActif = false;
  bool TousCoche = false;
  bool ListeActive = true;
  std::uint32_t Session = 0;
  bool DansConseils = false;

  // The item k chosen in the list; the session button, the all-participants button clicked.
  void ChoisirItem(int k);
  void CliquerSession();
  void CliquerTous();

 private:
  void Appliquer();

  TNetBase* Base;
  IServicesSessionsConseil* Services;
  IServicesSessionsConseil Defaut;
};

}  // namespace brevanor
