#pragma once
// The sent SMS list print, without its window: what it reads of the sent-SMS display (its
// lines in its order and grouping, the period and the total cost), the rows of one run with
// their texts cut to their fields, and the column-list printable drawing them under the period
// and the column titles on every page, each grouping level in its colours, then the total row.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/ImprimableListe.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// The dialog's class, by which the print catalogue opens it.
inline constexpr const char* ClasseFicheImpSMSEnvoyes = "TFicheImpSMSEnvoyes";

// A line of the display, with the texts the display shows: level 1 a month, 2 a recipient kind
// or a class, 3 a recipient, 4 one SMS.
struct TLigneSMSEnvoye {
  std::uint8_t Niveau = 4;
  std::string Date, Classe, Destinataire, TypeSMS, Telephone, Etat;
  std::int32_t Nombre = 0;  // the SMS of a group line
  double Cout = 0;          // an SMS's cost, or the sum over the group
};

// The sent-SMS display's model; the mail, SMS and letters implement it.
class IInfosAffichageSMSEnvoyes {
 public:
  virtual ~IInfosAffichageSMSEnvoyes() = default;
  // The lines shown, and the k-th (from 1) in the display's order; false when there is none.
  virtual std::int32_t NombreLignes() const = 0;
  virtual bool Ligne(std::int32_t k, TLigneSMSEnvoye& ligne) const = 0;
  // 0 the plain list of SMS lines, otherwise the deepest level shown (1 to 4).
  virtual std::uint8_t Niveau() const = 0;
  virtual double DateDebut() const = 0;
  virtual double DateFin() const = 0;
  // The name of the period chosen in the display's period selector; empty when none is.
  virtual std::string LibellePeriode() const = 0;
  virtual double CoutTotal() const = 0;
};

enum class TGenreLigneSMSImp : std::uint8_t { Ligne = 1, Total = 2 };

// Columns: 0 date, 1 class, 2 recipient, 3 SMS type, 4 phone, 5 state, 6 count, 7 cost.
inline constexpr std::size_t NombreColonnesSMS = 8;
inline constexpr std::array<std::size_t, NombreColonnesSMS> LongueursChampsSMS = {50, 50, 50, 50, 12, 20, 20, 20};

struct TLigneSMSImp {
  std::int32_t Numero = 0;
  TGenreLigneSMSImp Genre = TGenreLigneSMSImp::Ligne;
  std::uint8_t Niveau = 0;  // 0 on the total row
  std::array<std::string, NombreColonnesSMS> Textes;  // each cut to its field
};

// Costs in fixed notation with three decimals.
std::string TexteCoutSMS(double cout);
// The display's lines then the total row.
std::vector<TLigneSMSImp> ConstruireLignesSMS(const IInfosAffichageSMSEnvoyes& infos);
// The period of the header: the period's name when it has one, else its two dates.
std::string TextePeriodeSMS(const IInfosAffichageSMSEnvoyes& infos);

class TImprimableSMSEnvoyes : public TImprimableOldListe {
  BV_CLASSE(TImprimableSMSEnvoyes)

 public:
  using TImprimableOldListe::TImprimableOldListe;
  const IInfosAffichageSMSEnvoyes* Infos = nullptr;  // not owned
  std::vector<TLigneSMSImp> Lignes;
  TJeuxCouleurs Couleurs;  // the application's first colour set

  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override;

 private:
  void DessinerCelluleSMS(std::int32_t ligne, bool titre, std::size_t colonne, const TRect& r, TCanevasImp& c);
  std::int32_t NombreColonnes() const;
  const TLigneSMSImp* Courante = nullptr;
};

}  // namespace brevanor
