#pragma once
// The column sets of the teachers' and classes' lists (a normal set and a statistics set each,
// adjusted by the base's feature settings), the statistics button that switches between them,
// and the headcount columns of the groups' list. A column's presence is bit 0 of its
// catalogue row's options; every change is written back to the row at once.
#include <array>
#include <cstdint>
#include <string_view>

namespace brevanor {

class ICatalogueColonnes;

// Column identifiers, by index.
extern const std::array<const char*, 60> ColonnesProfesseurs;
extern const std::array<const char*, 11> ColonnesGroupes;
extern const std::array<const char*, 32> ColonnesClasses;
extern const std::array<const char*, 17> ColonnesResponsables;

// List numbers in the column catalogue.
inline constexpr std::uint8_t ListeProfesseurs = 4, ListeProfesseursSecondaire = 5, ListeGroupes = 6,
                              ListeClasses = 8, ListeClassesSecondaire = 9;
inline constexpr std::uint8_t ListeResponsables = 38;
inline constexpr std::uint8_t GenreListeProfesseurs = 0, GenreListeClasses = 2;
inline constexpr std::uint8_t BitPresenceColonne = 0x01;

// What the column sets read of the base, the application and the current display; given by
// the application and the list windows, faked in tests.
class IContexteColonnesListes {
 public:
  virtual ~IContexteColonnesListes() = default;
  virtual ICatalogueColonnes& Catalogue() = 0;
  // The display mode whose rows the column sets address (4, or the mode that holds it when
  // work groups are in use).
  virtual std::uint8_t ModeAffichageListes() = 0;
  virtual std::uint32_t GestionAHE() = 0;  // bit 0: "ColProfDecharge", bit 1: "ColProfAHE"
  virtual bool GestionNiveauClasse() = 0;
  virtual bool GestionProfPrincipal() = 0;
  virtual bool PrevisionServices() = 0;
  virtual bool PlusieursEtablissements() = 0;
  virtual bool GestionEleves() = 0;  // the base manages pupils
  virtual bool VieScolaire() = 0;    // the application's school-life switch
  virtual std::int32_t ModeBase() = 0;
  virtual std::int32_t DrapeauEmail() = 0;  // the e-mail column in base mode 2 when 1
  virtual bool OptionDebug() = 0;
  // The current display: is it that work group, tab and display; activate it again.
  virtual bool EstAffichageCourant(std::string_view groupe, std::string_view onglet, std::string_view affichage) = 0;
  virtual void ReactiverAffichageCourant() = 0;
  // The current list of the current display's genre applies its columns again; the display
  // is laid out again.
  virtual void AppliquerColonnesListeCourante() = 0;
  virtual void RedisposerAffichage() = 0;
};

class TColonnesListes {
 public:
  explicit TColonnesListes(IContexteColonnesListes& contexte) : Contexte(contexte) {}

  // Teachers (0) and classes (2): both off at start.
  bool ModeStatistiques(std::uint8_t genre) const;
  // The genre of the list being worked on (0 teachers, 2 classes), set by the list windows.
  void SetGenreTravail(std::uint8_t genre) { GenreTravail = genre; }
  std::uint8_t GetGenreTravail() const { return GenreTravail; }

  // The presence bit of a teachers' column (0 to 59) of list 4 or 5.
  void AppliquerColonneProfesseur(std::int32_t colonne, std::uint8_t liste);
  // The presence bit of a classes' column (0 to 31) of list 8 or 9.
  void AppliquerColonneClasse(std::int32_t colonne, std::uint8_t liste);
  // Every column of the lists of the genre worked on (of both genres when tous).
  void AppliquerColonnesListes(bool tous);
  // The lists' columns, then the groups' headcount columns by the school-life switch; the
  // current display of groups of parts or of groups of a class is activated again.
  void AppliquerColonnesEffectifs();
  // The statistics button of a list.
  void BasculerStatistiquesListe();

 private:
  void Presence(std::uint8_t liste, const char* identifiant, bool presente);
  IContexteColonnesListes& Contexte;
  std::array<bool, 2> Statistiques{};  // teachers, classes
  std::uint8_t GenreTravail = GenreListeProfesseurs;
};

}  // namespace brevanor
