#pragma once
// The local date and time, as the platform's clock gives them.
namespace platform {

struct TDateHeure {
  int Annee = 0;
  int Mois = 0;  // 1 to 12
  int Jour = 0;  // 1 to 31
  int Heure = 0;
  int Minute = 0;
  int Seconde = 0;
};

TDateHeure MaintenantLocal();

}  // namespace platform
