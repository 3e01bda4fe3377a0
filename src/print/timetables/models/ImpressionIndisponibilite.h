#pragma once
// The unavailability and occupation print dialog without its window: the print kind from the
// display it is opened from (teachers, classes, groups or rooms), the refusal without resource,
// the texts and title boxes of each kind, the defaults of a first use, the options that make no
// sense here fixed at show, the layout buttons with their pictures and the states of the layout
// boxes, the handlers of its own controls, the run's options set and put back on every exit,
// and what is written at closing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/ListeRessourcesImpression.h"
#include "print/timetables/models/FichesImpressionGrille.h"
#include "print/timetables/ImprimableIndisponibilite.h"

namespace brevanor {

class IServicesRapportListe;
class TCadreDispositionGrille;
class TListeCibleRapport;
class TProprietes;

// One layout button: its name, the grids across (X) and down (Y), its portrait and landscape
// pictures.
struct TBoutonDispositionIndisponibilite {
  const char* Nom;
  std::int32_t X, Y;
  const char* ImagePortrait;
  const char* ImagePaysage;
};
inline constexpr std::size_t NombreBoutonsDispositionIndisponibilite = 8;
extern const std::array<TBoutonDispositionIndisponibilite, NombreBoutonsDispositionIndisponibilite>
    BoutonsDispositionIndisponibilite;

// What a print kind shows: the window caption's key, the title boxes, the left of "Période",
// the occupation box's caption, the free teachers' box.
struct TGenreFicheIndisponibilite {
  std::string CleTitre;
  bool Civilite = false, Prenom = false, Capacite = false;
  std::int32_t GauchePeriode = 8;
  std::string LibelleOccupation;
  bool ProfesseursLibres = false;
};
TGenreFicheIndisponibilite GenreFicheIndisponibilite(std::uint8_t genreImp);

// The enabled and visible states of the layout and period controls.
struct TEtatsFicheIndisponibilite {
  bool PeriodesVisibles = false;
  bool RepeterActif = false, MaximiserActif = false, SautPageActif = false;
  bool operator==(const TEtatsFicheIndisponibilite&) const = default;
};

// What the page preview shows: the sheet in millimetres, its orientation, the days printed and
// the grids across and down.
struct TApercuFicheIndisponibilite {
  double LargeurPage = 0, HauteurPage = 0;
  bool Paysage = true;
  std::vector<std::string> Jours;
  std::int32_t X = 1, Y = 1;
  bool operator==(const TApercuFicheIndisponibilite&) const = default;
};

class TModeleImpressionIndisponibilite {
 public:
  // Display genres the dialog is opened from.
  static constexpr std::uint8_t AffichageProfesseurs = 2, AffichageClasses = 3, AffichageGroupes = 5,
                                AffichageSalles = 6;

  // The printable is made on the report, which owns it; the targets are the dialog's. The counts
  // of the data choices come from the sources (none: nothing to print).
  TModeleImpressionIndisponibilite(TNetBase* base, TRapport& rapport, TListeCibleRapport& cibles, std::uint8_t genre,
                                   bool avecSousRessources, ISourcesRessourcesImp* sources,
                                   const TReglagesGrilleEcole& reglages = {});
  TModeleImpressionIndisponibilite(const TModeleImpressionIndisponibilite&) = delete;
  TModeleImpressionIndisponibilite& operator=(const TModeleImpressionIndisponibilite&) = delete;

  TRapport& Rapport;
  TListeCibleRapport& Cibles;
  const std::uint8_t Genre;  // of the display
  const std::uint8_t GenreImp;
  const bool AvecSousRessources;
  const TGenreFicheIndisponibilite Description;
  TNombresParChoix Nombres{};
  TAfficherMessageImp AfficherMessage;  // none: messages are not shown

  // The refusal text (empty: the dialog opens).
  const std::string& TexteRefus() const { return refus_; }
  TImprimableIndisponibilite& Imprimable() const { return *imprimable_; }
  TOptionsImprimableIndisponibilites& Options() const { return imprimable_->GetOptionsIndisponibilites(); }
  std::uint32_t NombrePeriodes() const { return nombrePeriodes_; }

  // At show: the defaults, the stored options read (each present key on its own; the marks of
  // a first use when nothing is stored), the fixed options, the one-period rules and the
  // working values.
  void Montrer(TProprietes* sac, std::uint32_t periodeAffichage);

  // ---- Handlers
  void CocherComplementTitre(std::uint8_t bit, bool v);
  void CocherContenuTitre(std::uint8_t bit, bool v);  // the working title content
  void SaisirCommentaire(const std::string& texte);
  void SaisirPiedGrille(const std::string& texte);  // trimmed
  void CocherProfesseursLibres(bool v);
  void CocherSautPage(bool v) { SautPage = v; }
  void CocherMaximiser(bool v) { Maximiser = v; }
  void CocherRepeter(bool v) { Repeter = v; }
  void ChoisirGrilleAImprimer(std::int32_t g);  // 0 the year, 1 one grid per period
  void ChoisirDisposition(std::size_t bouton);
  // The button whose X x Y the options hold (-1: none).
  std::int32_t BoutonEnfonce() const;
  // The picture of a button for the report's orientation.
  std::string ImageBouton(std::size_t bouton) const;
  TEtatsFicheIndisponibilite Etats() const;
  TApercuFicheIndisponibilite ValeursApercu() const;

  // What a run changes (grids per page, pages per sheet, repetition, page breaks, maximising,
  // title content, the places' shift), put back to the user's choices whatever ends it.
  class TGardeExecution {
   public:
    TGardeExecution(TModeleImpressionIndisponibilite& m, TCadreDispositionGrille* disposition);
    ~TGardeExecution();
    TGardeExecution(const TGardeExecution&) = delete;
    TGardeExecution& operator=(const TGardeExecution&) = delete;

   private:
    TModeleImpressionIndisponibilite& modele_;
    TCadreDispositionGrille* disposition_;
    std::int32_t copiesParFeuille_;
  };
  // The resources of the data choice given to the grids, then the run between the run's values
  // and the user's.
  bool Executer(ISourcesRessourcesImp& sources, const std::function<bool()>& run, TCadreDispositionGrille* disposition);
  // The preview or the print on the current target: whether the dialog closes.
  bool Lancer(bool apercu, IServicesRapportListe& services, ISourcesRessourcesImp& sources,
              TCadreDispositionGrille* disposition);

  // At close: the tab shown kept, the user's choices put back, the bag emptied and written.
  void Fermer(TProprietes& sac, std::int32_t ongletAffiche);

  TEtatFicheGrille Etat{0, 0, 1};
  // The working values of the page break, repeat and maximise boxes, and the title content.
  bool SautPage = false, Repeter = false, Maximiser = false;
  std::uint8_t ContenuTitre = 0;

 private:
  std::int32_t NombreParPage() const;
  void RemettreChoix();
  TNetBase* base_;
  std::string refus_;
  std::uint32_t nombrePeriodes_ = 1;
  TImprimableIndisponibilite* imprimable_ = nullptr;
};

}  // namespace brevanor
