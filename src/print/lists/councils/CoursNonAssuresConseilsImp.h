#pragma once
// The print of the courses not held because of a council session, without its window: the rows
// of the session balance display copied one for one (a class heading row, then its courses and
// class parts), in six fixed columns under two title rows naming the session and its dates and
// a row of column titles on every page. The councils subsystem's session balance display gives
// the rows through ISessionBilanConseilsImp.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/framework/ImprimableListe.h"
#include "print/framework/RapportListe.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// The dialog's class, by which the print catalogue opens it.
inline constexpr const char* ClasseFicheImpConseilCoursNonAssures = "TFicheImpConseilCoursNonAssures";

// A row of the session balance display, its texts as the display gives them.
struct TLigneBilanSessionImp {
  std::string Classe, Jour, Heure, Duree, NonAssure, Professeurs, Matiere;
  std::uint32_t Cours = 0;      // 0 on a class heading row
  std::uint32_t NumeroClasse = 0;
  std::uint32_t Ressource = 0;  // the class, or the class part, concerned
};

// The session balance display of the current council session.
class ISessionBilanConseilsImp {
 public:
  virtual ~ISessionBilanConseilsImp() = default;
  virtual std::string NomSession() const = 0;
  virtual double PremiereDateSession() const = 0;
  virtual double DerniereDateSession() const = 0;
  virtual std::string LibellePeriodeSession() const = 0;
  // The rows the display shows, from 1.
  virtual std::int32_t NombreLignesBilanSession() const = 0;
  virtual TLigneBilanSessionImp LigneBilanSession(std::int32_t position) const = 0;
};

// The maker of the current session's balance in the running program, installed by the councils
// subsystem (none, or a null answer: no current session, the print refuses to open).
using TFabriqueBilanSessionConseilsImp = std::function<std::unique_ptr<ISessionBilanConseilsImp>()>;
TFabriqueBilanSessionConseilsImp& BilanSessionConseilsImpProgramme();

// A print row: the display row's texts, each cut to its field's width (16 characters for the
// class, 30 for the others).
struct TLigneCoursNonAssuresConseil {
  std::int32_t Numero = 0;
  TLigneBilanSessionImp Ligne;
};
std::vector<TLigneCoursNonAssuresConseil> LignesCoursNonAssuresConseils(const ISessionBilanConseilsImp& bilan);

// The text of the two title rows: the session, its name, its first and last dates (dd/mm/yy)
// and its period's label.
std::string TitreCoursNonAssuresConseils(const ISessionBilanConseilsImp& bilan);

class TImprimableCoursNonAssuresConseils : public TImprimableOldListe {
  BV_CLASSE(TImprimableCoursNonAssuresConseils)

 public:
  using TImprimableOldListe::TImprimableOldListe;
  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override;

  // The heading rows' colour: the third of the application's colour set.
  TJeuxCouleurs Couleurs;
  std::string Titre;
  const std::vector<TLigneCoursNonAssuresConseil>* Lignes = nullptr;  // not owned; none outside a run

 private:
  void Cellule(std::int32_t colonne, std::int32_t ligne, bool titre, const TRect& r, TCanevasImp& c);
  std::int32_t Courante = 0;
};

// The run: three title rows, the rows filled from the display and printed (none:
// EExceptionImpressionAucuneDonnee); the rows forgotten on every path.
bool ImprimerCoursNonAssuresConseils(TRapportOldListeZOK& rapport, TImprimableCoursNonAssuresConseils& imprimable,
                                     const ISessionBilanConseilsImp& bilan, bool apercu);

}  // namespace brevanor
