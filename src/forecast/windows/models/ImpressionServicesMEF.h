#pragma once
// The print of the services of MEF, without its dialog: the lines of one list per MEF (each
// under its MEF's title line) or of one list merging the MEF as the detail window does, with
// the two column-title lines, a band over each MEF's rows in the merged list, the heading again
// at the top of each new page (a band marked "(suite)" in the merged list), the spacing between
// MEF, and the columns' widths on the page.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "forecast/windows/models/LignesDetailMEF.h"

namespace brevanor {

class TNetBase;

enum class TGenreLigneServicesMEFImp : std::uint8_t { Titre1 = 0, Titre2 = 1, TitreMEF = 2, Service = 3, Bande = 4,
                                                     Blanc = 5 };

struct TLigneServicesMEFImp {
  std::uint32_t Numero = 0;
  TGenreLigneServicesMEFImp Genre = TGenreLigneServicesMEFImp::Blanc;
  std::string TitreGauche, TitreDroite;  // the MEF title line
  // Per detail column: the service's texts, the titles' (the GEP and establishment group titles
  // in the first title line's GEP class and establishment class columns), a band's in the subject.
  std::array<std::string, NombreColonnesDetailMEF> Textes;
  bool Actif = true, SousService = false, AvecSousServices = false;
  bool Commune = false;   // a row common to several MEF: its headcount shaded
  bool EnRouge = false;   // the headcount above its MEF's
};

struct TOptionsServicesMEFImp {
  bool UneListeParMEF = true;
  bool UnMEFParPage = false;  // only with one list per MEF
  bool AvecServicesDesactives = true;
  bool AvecHeuresGEP = true;
  bool AvecPonderation = true;
  bool AvecModalite = true;
};

struct TLignesServicesMEFImp {
  std::vector<TLigneServicesMEFImp> Lignes;
  std::size_t PlusLongueMatiere = 0, PlusLongueDiscipline = 0;
};

// The lines of the MEF (their order given) for pages of L lines, the rows in the detail's order
// for the sort column; the administration base's name titles the GEP columns.
TLignesServicesMEFImp LignesServicesMEF(TNetBase* base, const std::vector<std::uint32_t>& mefs,
                                       const TOptionsServicesMEFImp& options, std::size_t lignesParPage,
                                       std::uint8_t colonneTri, const std::string& nomAdministration);

// The columns printed (detail column numbers, in print order) and their widths (tenths of
// millimetres) for a printable width Z, the widths of "9" and "W", the longest texts; never
// below 0.
std::vector<std::uint8_t> ColonnesServicesMEF(const TOptionsServicesMEFImp& options);
std::vector<int> LargeursServicesMEF(const TOptionsServicesMEFImp& options, double z, double chiffre, double w,
                                     std::size_t plusLongueMatiere, std::size_t plusLongueDiscipline,
                                     bool noirEtBlanc);

}  // namespace brevanor
