#pragma once
// Ready-made selection windows (texts from handlers, from a string list, from a value handler
// with an optional first item, from an array of texts) and the one-call pickers on them:
// numbers, values, list entries, numbers of grid steps shown as durations, periodicities.
// Each picker runs its window once, modally, next to the caller's rectangle; the window frees
// itself; a cancelled choice answers the default.
#include <QFont>
#include <QString>
#include <functional>
#include <vector>

#include "ui/kit/DureesKit.h"
#include "ui/kit/windows/Selec.h"

namespace brevanor {


// Texts, cell drawing and hints through handlers (each receives the window first).
using TSurTexteSelec = std::function<QString(TBVSelec* s, int colonne, int item, int& drapeaux, QFont& police)>;
using TSurDessinSelec = std::function<bool(TBVSelec* s, int colonne, int item, const TRect& r, QPainter& p, bool selectionne)>;
using TSurAideSelec = std::function<QString(TBVSelec* s, int colonne, int item)>;

class TBVSelecAvecHandlers : public TBVSelec {
 public:
  static constexpr const char* Classe = "TBVSelecAvecHandlers";
  using TBVSelec::TBVSelec;
  std::string NomClasse() const override { return Classe; }
  TSurTexteSelec SurTexte;
  TSurDessinSelec SurDessin;
  TSurAideSelec SurAide;
 protected:
  QString GetTexte(int colonne, int item, int& drapeaux, QFont& police, bool selectionne) override;
  bool DessinerCellule(int colonne, int item, const TRect& rect, QPainter& p, bool selectionne) override;
  QString GetAide(int colonne, int item) override;
};

// A string list with an object per string, sorted or not.
struct TListeChainesSelec {
  std::vector<QString> Chaines;
  std::vector<void*> Objets;  // not owned; as many as the strings, or none
  bool Triee = false;
};

class TBVSelecStrings : public TBVSelec {
 public:
  static constexpr const char* Classe = "TBVSelecStrings";
  using TBVSelec::TBVSelec;
  std::string NomClasse() const override { return Classe; }
  // Sets the list (not owned); the search is ordered exactly without list or with a sorted one.
  bool SetListe(const TListeChainesSelec* liste);
  // Several strings chosen: the objects of the chosen strings (none for an explicit untick).
  void ExecuterListe(const TListeChainesSelec* liste, const std::vector<int>& initiaux, TOptionsSelec options,
                     std::vector<void*>& objets);
  void* ObjetDe(int index) const;

 protected:
  QString GetTexte(int colonne, int item, int& drapeaux, QFont& police, bool selectionne) override;

 private:
  const TListeChainesSelec* Liste = nullptr;
};

class TBVSelecPredefini : public TBVSelec {
 public:
  static constexpr const char* Classe = "TBVSelecPredefini";
  using TBVSelec::TBVSelec;
  std::string NomClasse() const override { return Classe; }
  void Definir(std::function<QString(int)> surValeur, int decalage, const QString& textePremier);

 protected:
  QString GetTexte(int colonne, int item, int& drapeaux, QFont& police, bool selectionne) override;

 private:
  std::function<QString(int)> SurValeur;
  int Decalage = 0;
  QString TextePremier;
};

class TBVSelecEnum : public TBVSelec {
 public:
  static constexpr const char* Classe = "TBVSelecEnum";
  using TBVSelec::TBVSelec;
  std::string NomClasse() const override { return Classe; }
  void Definir(std::vector<QString> textes);
  // The widest text in the list's font, + 10.
  int LargeurTextes() const;

 protected:
  QString GetTexte(int colonne, int item, int& drapeaux, QFont& police, bool selectionne) override;

 private:
  std::vector<QString> Textes;
};

// The standard pickers. The anchor is a screen rectangle; the top control (may be nil) and the
// fit flag go to AjouterControleHaut.
class TSaisieStd {
 public:
  virtual ~TSaisieStd() = default;
  // The skin data of the pickers' windows.
  virtual TBVbsSkinData* DonneesSkin() const = 0;

  int ChoisirValeur(const QString& caption, int minimum, int maximum, int courant, int defaut, const TRect& ancre,
                    std::function<QString(int)> surValeur, const QString& texteSousMinimum = {},
                    QWidget* controleHaut = nullptr, bool ajuster = false) const;
  int ChoisirNombre(const QString& caption, int minimum, int maximum, int courant, int defaut, const TRect& ancre,
                    const QString& texteSousMinimum = {}, QWidget* controleHaut = nullptr, bool ajuster = false) const;
  int ChoisirEnum(const QString& caption, const std::vector<QString>& textes, int courant, int defaut,
                  const TRect& ancre, QWidget* controleHaut = nullptr, bool ajuster = false) const;
  int ChoisirAvecTexte(const QString& caption, int nombre, int courant, int defaut, const TRect& ancre,
                       TSurTexteSelec surTexte, QWidget* controleHaut = nullptr, bool ajuster = false) const;
};

// The application's pickers: its main skin, and the duration and periodicity pickers.
class TSaisie : public TSaisieStd {
 public:
  TBVbsSkinData* DonneesSkin() const override;
  // Numbers of grid steps shown as durations in the display mode chosen for durations.
  int Choisir(const QString& caption, int minimum, int maximum, int courant, int defaut, const TRect& ancre,
              const QString& texteSousMinimum = {}, QWidget* controleHaut = nullptr, bool ajuster = false) const;
  // Numbers of grid steps shown in hours and minutes.
  int ChoisirDureeEnHeures(const QString& caption, int minimum, int maximum, int courant, int defaut,
                           const TRect& ancre, const QString& texteSousMinimum = {}, QWidget* controleHaut = nullptr,
                           bool ajuster = false) const;
  // Periodicity 2 weekly, 3 fortnightly; fortnights bit 0 the first, bit 1 the second.
  void ChoisirPeriodicite(const QString& caption, int& periodicite, int& quinzaines, const TRect& ancre) const;
};

}  // namespace brevanor
