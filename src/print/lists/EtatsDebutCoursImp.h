#pragma once
// The course-start states print: for each working day of a date range that is no public
// holiday and each time step of a range of the day, the courses that start, with their hour,
// site, room and teacher (or class), and an optional empty column where the people present
// sign. The lines of a day are those of the course-start states display; a course line never
// starts on a page's last row, a day continued on a new page repeats its title with the
// continuation word, and one page a time step puts the hour in the title.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/ImpressionContexte.h"
#include "print/lists/ListesRessources.h"
#include "ui/displays/models/EtatDebutCours.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TProprietes;

// A line of a day: a time step, a summary (the site heading of a time) or a course, with its
// four column texts (hour, site, room, teacher or class).
inline constexpr std::uint8_t LignePasEdc = 0, LigneResumeEdc = 1, LigneCoursEdc = 2;
struct TLigneJourEdc {
  std::uint8_t Sorte = LigneCoursEdc;
  std::array<std::string, 4> Textes;
};

// What the print asks of the course-start states display and of the calendar.
class IAffichageEtatDebutCoursImp {
 public:
  virtual ~IAffichageEtatDebutCoursImp() = default;
  // A working day that is no public holiday.
  virtual bool JourImprime(double date) = 0;
  // The day's name and its date in the short format.
  virtual std::string TitreJour(double date) = 0;
  // The lines of a date (sorte: SorteProfesseursEdc or SorteClassesEdc).
  virtual std::vector<TLigneJourEdc> Lignes(double date, std::uint8_t sorte, std::uint32_t premier,
                                            std::uint32_t dernier, bool triParSalle) = 0;
  // The base uses sites.
  virtual bool AvecSites() = 0;
};

// The display's own state computed on a base, one date at a time.
class TAffichageEtatDebutCoursBase : public IAffichageEtatDebutCoursImp {
 public:
  explicit TAffichageEtatDebutCoursBase(TNetBase* base) : Base(base) {}
  ~TAffichageEtatDebutCoursBase() override;
  TAffichageEtatDebutCoursBase(const TAffichageEtatDebutCoursBase&) = delete;
  TAffichageEtatDebutCoursBase& operator=(const TAffichageEtatDebutCoursBase&) = delete;
  bool JourImprime(double date) override;
  std::string TitreJour(double date) override;
  std::vector<TLigneJourEdc> Lignes(double date, std::uint8_t sorte, std::uint32_t premier, std::uint32_t dernier,
                                    bool triParSalle) override;
  bool AvecSites() override;

 private:
  TNetBase* Base;
  TypeEtatDebutCours Etat;
};

// The dialog's options.
struct TOptionsEtatsDebutCours {
  bool TriParSalle = true;
  std::string TitreRubrique;  // at most 30 characters; the text of its key by default
  bool UnPasHoraireParPage = false;
  bool ColonneEmargement = true;
};
inline constexpr std::size_t LongueurTitreRubriqueEdc = 30;
TOptionsEtatsDebutCours LireOptionsEtatsDebutCours(const TProprietes* sac);
void EcrireOptionsEtatsDebutCours(TProprietes& sac, const TOptionsEtatsDebutCours& o);

// Row kinds.
inline constexpr std::int32_t SorteEnTeteEdc = 0, SorteCoursEdcImp = 1, SorteTitreJourEdc = 2, SorteAucunCoursEdc = 3,
                              SortePasEdc = 4, SorteResumeEdc = 5, SorteBlancheEdc = 6;

struct TDemandeEtatsDebutCours {
  double Debut = 0, Fin = 0;
  std::uint8_t Sorte = SorteProfesseursEdc;
  std::uint32_t Premier = 0, Dernier = 0;
  TOptionsEtatsDebutCours Options;
};
std::vector<TLigneListeRessource> LignesEtatsDebutCours(IAffichageEtatDebutCoursImp& affichage,
                                                        const TDemandeEtatsDebutCours& demande,
                                                        std::int32_t lignesParPage);

// The column units: hour 100 (0 with one page a time step), site 150 (with sites), room 200,
// teacher 300, signature 350 (with its column), in the printed order.
struct TColonneEdc {
  std::int32_t Texte;  // 0 hour, 1 site, 2 room, 3 teacher, 4 signature
  std::int32_t Unites;
};
std::vector<TColonneEdc> ColonnesEtatsDebutCours(const TOptionsEtatsDebutCours& o, bool avecSites);

class TImprimableEtatsDebutCours : public TImprimableListeRessources {
  BV_CLASSE(TImprimableEtatsDebutCours)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  std::vector<TColonneEdc> Colonnes;
  // The colours of the time-step and summary lines.
  TColor CouleurPas = clSilver, CouleurResume = clWhite;

 private:
  void DessinerCellule(std::size_t colonne, std::int32_t ligne, const TRect& r, TCanevasImp& c);
};

// The teacher variant's dialog and the class variant's (its own page title).
extern const TDeclarationListeRessource DeclarationEtatsDebutCours, DeclarationEtatsDebutCoursClasses;
const TDeclarationListeRessource& DeclarationEtatsDebutCoursDe(std::uint8_t sorte);

// The dialog's dates, time-step lists and signature title, by their option numbers.
inline constexpr std::int32_t OptionDateDebutEdc = 3, OptionDateFinEdc = 4, OptionPasDebutEdc = 5,
                              OptionPasFinEdc = 6, OptionTitreRubriqueEdc = 7;

// Both dates the given day, entered within the school year; the day's last step and the steps'
// start times from the base's grid.
class TContenuEtatsDebutCoursImp : public TContenuMembreListe<TImprimableEtatsDebutCours> {
 public:
  TContenuEtatsDebutCoursImp(TNetBase* base, IAffichageEtatDebutCoursImp& affichage, TPlagePasEdc& plage,
                             std::uint8_t sorte, double date);
  // Every record, the only choice.
  std::array<std::uint32_t, 3> Comptes() override { return {0, 0, 1}; }
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  TPanneauMembre PanneauMembre() const override { return {0, 0, false}; }
  bool* ValeurOption(std::int32_t valeur) override;
  void LireOptions(const TProprietes* sac) override { Options = LireOptionsEtatsDebutCours(sac); }
  void EcrireOptions(TProprietes& sac) override { EcrireOptionsEtatsDebutCours(sac, Options); }
  TDateMembre DateMembre(std::int32_t valeur) override;
  void ChoisirDateMembre(std::int32_t valeur, double date) override;
  TListeMembre ListeMembre(std::int32_t valeur) override;
  void ChoisirListeMembre(std::int32_t valeur, std::int32_t index) override;
  std::string* TexteMembre(std::int32_t valeur) override {
    return valeur == OptionTitreRubriqueEdc ? &Options.TitreRubrique : nullptr;
  }
  TOptionsEtatsDebutCours Options;
  double Debut, Fin;
  double AnneeDebut = 0, AnneeFin = 0;
  std::vector<std::string> HeuresPas;  // the start time of each step of the day
  std::uint8_t Sorte;
  TPlagePasEdc& Plage;
  std::int32_t DernierPasDuJour = 0;
  // The application's colour set (the time-step lines on its third colour, the summary lines
  // on its first).
  TJeuxCouleurs Couleurs = JeuCouleursPredefini(0);

 private:
  std::string HeurePas(std::int32_t pas) const;
  IAffichageEtatDebutCoursImp& Affichage;
};

}  // namespace brevanor
