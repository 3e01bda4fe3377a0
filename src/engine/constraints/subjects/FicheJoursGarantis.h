#pragma once
// The working-time window of teachers and classes without its form: the lists it shows for
// the resources selected in the current display (the day, morning and afternoon maxima of
// hours, the shortened days, the guaranteed free days and half-days and the maxima of worked
// half-days), the texts its owner-drawn lists draw, its enabling rules, its caption and its
// writes, in their order. With one resource it shows and writes that resource's values; with
// several it shows a value only where they all agree, every list starting with a keep-as-is
// entry (index 0) that writes nothing. The writes are the array orders of the teachers' and
// classes' kinds, so a base opened for consultation refuses them in the order path.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/timetable/relations/GrilleOuvree.h"

namespace brevanor {

class TContexteApplication;

// The settings of one resource that the window reads and writes (grid steps for the hours,
// days for the shortened days, 8 for no maximum of worked half-days).
struct TTempsTravailRessource {
  std::uint32_t MaxHeuresParJour = 0, MaxHeuresMatin = 0, MaxHeuresApresMidi = 0;
  std::uint32_t JoursEcourtesMatin = 0, HeuresEcourteesMatin = 0;
  std::uint32_t JoursEcourtesApresMidi = 0, HeuresEcourteesApresMidi = 0;
  std::uint32_t JoursLibresGarantis = 0, DemiJoursLibresGarantis = 0;  // teachers only
  std::uint32_t MaxMatinsTravailles = 8, MaxApresMidisTravailles = 8;
  bool TravailEnDemiJournee = false;
};

// The fields, in the order the window writes them.
enum class ChampTempsTravail : std::uint8_t {
  MaxHeuresParJour, MaxHeuresMatin, MaxHeuresApresMidi,
  JoursEcourtesMatin, HeuresEcourteesMatin, JoursEcourtesApresMidi, HeuresEcourteesApresMidi,
  JoursLibresGarantis, DemiJoursLibresGarantis, MaxMatinsTravailles, MaxApresMidisTravailles, TravailEnDemiJournee,
};
// The array order of the field for the genre (0 teachers, 2 classes); empty when the genre has
// none (a class has no guaranteed free days).
std::string_view OrdreTempsTravail(std::uint8_t genre, ChampTempsTravail champ);
// The unit order of the field for the genre, on one teacher or class; empty when none.
std::string_view OrdreUnitaireTempsTravail(std::uint8_t genre, ChampTempsTravail champ);

// A resource of the current display's selection: its genre (0 teacher, 2 class, another kind
// otherwise) and number (0 when the element stands for none).
struct TRessourceSelectionnee {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
};

// What the window reads and writes of the base.
class IRessourcesTempsTravail {
 public:
  virtual ~IRessourcesTempsTravail() = default;
  virtual TGrilleSemaine Grille() = 0;
  // The start (bord 0) or end (bord 1) time of a step of the day.
  virtual std::string HeurePlace(std::uint32_t bord, std::uint32_t pas) = 0;
  // A duration of n grid steps as the durations are shown.
  virtual std::string TexteNombreDePas(std::uint32_t pas) = 0;
  // False when the resource is neither a teacher nor a class or does not exist.
  virtual bool Lire(const TRessourceSelectionnee& ressource, TTempsTravailRessource& valeurs) = 0;
  // The label of the resource (teachers in the name form 6); empty when it does not exist.
  virtual std::string Libelle(const TRessourceSelectionnee& ressource) = 0;
  // One array order writing the value into the field of the resources of that genre; true
  // on success.
  virtual bool Ecrire(std::uint8_t genre, ChampTempsTravail champ, std::span<const std::uint32_t> numeros,
                      std::uint32_t valeur) = 0;
  // After each group of writes: the violations of the changed resources re-evaluated over
  // weeks 1 to 52, the displays refreshed and the change of the base signalled.
  virtual void ApresEcritures(std::uint8_t genre, std::span<const std::uint32_t> numeros) = 0;
  // The unit order writing the value into the field of one teacher or class; true on success.
  // By default the array order on that resource alone.
  virtual bool EcrireUn(std::uint8_t genre, ChampTempsTravail champ, std::uint32_t numero, std::uint32_t valeur) {
    return Ecrire(genre, champ, std::span<const std::uint32_t>(&numero, 1), valeur);
  }
  // The writes of one change made by the user, run as one: the base's table positions kept
  // around them and one base transaction, rolled back whole when the work raises.
  virtual void EnUneTransaction(const std::function<void()>& travail) { travail(); }
  // The class of a class part, whose limits are its class's; 0 when unknown.
  virtual std::uint32_t ClasseDePartie(std::uint32_t /*partie*/) { return 0; }
};

// A list of the window: its entries' values (-1 keep as is), the selected index, enabled.
struct TListeTempsTravail {
  std::vector<std::int32_t> Valeurs;
  std::int32_t Index = -1;
  bool Active = false;
  std::int32_t Nombre() const { return static_cast<std::int32_t>(Valeurs.size()); }
  // The value of the selected entry; -1 for keep as is or nothing selected.
  std::int32_t Valeur() const;
};

enum class EtatCaseTempsTravail : std::uint8_t { NonCochee, Cochee, Grisee };

// The text colours of an owner-drawn entry: grey when the list is disabled, white on the
// selected line, black otherwise.
inline constexpr std::uint32_t CouleurTexteInactif = 0x808080, CouleurTexteSelection = 0xFFFFFF,
                               CouleurTexteNormal = 0x000000;

class TFicheJoursGarantis {
 public:
  // The value of the no-maximum entry of the worked half-day lists.
  static constexpr std::int32_t SansMaximum = 8;
  static constexpr const char* CaptionConception = "Répartition du temps de travail de Mr Truc";

  // The display shows teachers (genre 0) or classes (genre 2); not owned.
  TFicheJoursGarantis(TContexteApplication& contexte, IRessourcesTempsTravail& ressources, std::uint8_t genreAffichage,
                      std::vector<TRessourceSelectionnee> selection);

  // The lists filled from the selected resources, the check box, the caption.
  void Afficher();
  // A new day maximum chosen: the morning and afternoon lists filled again, capped by it.
  void ChoisirJournee(std::int32_t index);
  // A new count of shortened days: the hours list follows.
  void ChoisirJoursEcourtesMatin(std::int32_t index);
  void ChoisirJoursEcourtesApresMidi(std::int32_t index);
  // The check box clicked: unchecked, checked, then grey when the grey state is allowed.
  void BasculerCase();
  // The text an entry of the day, morning or afternoon list draws.
  std::string TexteMaxHeures(std::int32_t index) const;
  static std::uint32_t CouleurTexte(bool active, bool selectionnee);
  // The validation: with several resources the question first (only Yes goes on), then the
  // maxima of hours, the shortened days, the free slots and worked half-days. False when
  // nothing was written because the answer was No.
  bool Valider();

  // The writes of the constraints window, each sent at once when one of its lists changes, on
  // the elements of the selection with a resource (every resource then re-evaluated by
  // ApresEcritures, by genre). The maxima of hours and the free slots: the unit orders on each
  // teacher and class; with several elements nothing for a list on keep as is.
  void AppliquerMaxHoraire();
  // The shortened days asked (quoi 0 the mornings' count, 1 their start, 2 the afternoons'
  // count, 3 their end, -1 all four): one element, its unit orders; several, for the teachers
  // then the classes among them (one is enough), one array order for each value asked.
  void AppliquerJoursEcourtes(std::int32_t quoi);
  void AppliquerPlagesLibres();

  // The window's state, read by its form and changed by its lists.
  TListeTempsTravail Journee, Matin, Soir;
  TListeTempsTravail JoursEcourtesMatin, HeuresEcourteesMatin, JoursEcourtesApresMidi, HeuresEcourteesApresMidi;
  TListeTempsTravail Journees, DemiJours, MTravail, AMTravail;
  EtatCaseTempsTravail Case = EtatCaseTempsTravail::NonCochee;
  bool CaseActive = false;
  bool CaseTroisEtats = false;
  std::string Caption = CaptionConception;
  // The free slots' group is shown for teachers only.
  bool PlagesVisibles() const { return GenreAffichage == 0; }
  // The hours texts of the shortened-day lists, entry by entry (keep as is: empty).
  std::vector<std::string> TextesHeuresMatin, TextesHeuresApresMidi;

 private:
  bool Plusieurs() const { return Selection.size() >= 2; }
  std::int32_t Decalage() const { return Plusieurs() ? 1 : 0; }
  // The entries: keep as is first with several, then the values.
  void Remplir(TListeTempsTravail& liste, std::vector<std::int32_t> valeurs) const;
  // The common value selected (keep as is when they differ, the last entry when beyond).
  template <class F>
  void SelectionnerCommune(TListeTempsTravail& liste, F&& lire) const;
  void AjusterDemiJournees();
  void AppliquerActivationHeures();
  // The selected resources of a genre.
  std::vector<std::uint32_t> DuGenre(std::uint8_t genre) const;
  void Ecrire(std::uint8_t genre, std::span<const std::uint32_t> numeros, ChampTempsTravail champ,
              const TListeTempsTravail& liste);
  // The list's value by the unit order on one resource; nothing for keep as is.
  void EcrireUn(const TRessourceSelectionnee& ressource, ChampTempsTravail champ, const TListeTempsTravail& liste);
  // True for a teacher or a class that exists.
  bool EstProfesseurOuClasse(const TRessourceSelectionnee& ressource);
  // The writes in one transaction, then every element's resource re-evaluated, by genre.
  void AppliquerEnsemble(const std::function<void()>& ecrire);
  // The values a resource shows: a class part shows its class's.
  bool LireAffiche(const TRessourceSelectionnee& ressource, TTempsTravailRessource& valeurs);

  TContexteApplication& Contexte;
  IRessourcesTempsTravail& Ressources;
  std::uint8_t GenreAffichage;
  std::vector<TRessourceSelectionnee> Selection;
  std::vector<TTempsTravailRessource> Lues;  // the selected teachers and classes read
  bool ProfesseurOuClasseLu = false;         // the lists are enabled
  TGrilleSemaine GrilleLue;
};

// The window's reads and writes on an open base: the teachers' and classes' records, their
// array orders in mode 0, the grid's hours through the class services, and after the writes
// the violations of the changed resources re-evaluated by the base's engine; then the hook
// the displays install (none: nothing refreshed).
class TRessourcesTempsTravailBase : public IRessourcesTempsTravail {
 public:
  TRessourcesTempsTravailBase(TContexteApplication& contexte, std::int32_t numeroBase);
  TGrilleSemaine Grille() override;
  std::string HeurePlace(std::uint32_t bord, std::uint32_t pas) override;
  std::string TexteNombreDePas(std::uint32_t pas) override;
  bool Lire(const TRessourceSelectionnee& ressource, TTempsTravailRessource& valeurs) override;
  std::string Libelle(const TRessourceSelectionnee& ressource) override;
  bool Ecrire(std::uint8_t genre, ChampTempsTravail champ, std::span<const std::uint32_t> numeros,
              std::uint32_t valeur) override;
  void ApresEcritures(std::uint8_t genre, std::span<const std::uint32_t> numeros) override;
  bool EcrireUn(std::uint8_t genre, ChampTempsTravail champ, std::uint32_t numero, std::uint32_t valeur) override;
  void EnUneTransaction(const std::function<void()>& travail) override;
  std::uint32_t ClasseDePartie(std::uint32_t partie) override;

  std::function<void()> RafraichirAffichages;

 private:
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
};

}  // namespace brevanor
