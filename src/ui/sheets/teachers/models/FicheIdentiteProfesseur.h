#pragma once
// The teacher identity window without its window. With one teacher selected: the texts of his
// sheet (civil identity, birth, address, phones, e-mail, principal-teacher classes, login and
// password, career), read without creating anything (a teacher without administrative record
// reads as an empty one). A password is never shown: "*****" when one is set, nothing otherwise,
// to every user. With several: the analysis of the selection (SMS acceptance, the six values on
// which the teachers differ), the items of the six multi-selection lists with the one to show,
// and the selection-wide changes, each in one base transaction that creates the missing
// administrative records and is rolled back whole on a refusal.
#include <cstdint>
#include <string>
#include <vector>

#include "model/orders/Genres.h"
#include "model/people/InfosProfesseurs.h"

namespace brevanor {

class TNetBase;

// The debug options the sheet reads: "dev.AvecInfosLoginEnseignantVisible" (the login and
// password lines shown; off by default). The program's answer reads the user's settings store.
class IOptionsDebugFiches {
 public:
  virtual ~IOptionsDebugFiches() = default;
  virtual bool AvecInfosLoginEnseignantVisible();
};
inline constexpr const char* CleOptionsDebugFiches = "Software\\Brevanor\\Debug";
inline constexpr const char* OptionInfosLoginEnseignantVisible = "dev.AvecInfosLoginEnseignantVisible";
IOptionsDebugFiches& OptionsDebugFiches();
// Installs the options (not owned; nil brings the program's answers back).
void InstallerOptionsDebugFiches(IOptionsDebugFiches* options);

// ---- One teacher

struct TVueIdentiteProfesseur {
  std::string Nom, NumeroNational;
  std::string Ne, DateNaissance, LieuNaissance;  // Ne empty: the birth line hidden
  std::vector<std::string> ClassesPrincipal;
  bool LoginVisible = false;
  std::string Login, MotDePasse;
  std::vector<std::string> Adresse;  // lines 1 to 4, postal code, city, country
  std::string Fixe, Portable, Email;
  bool AccepteSMS = false;
  // The career group, label by label.
  std::string Diplome, Grade, DateGrade, Echelon, DateEchelon;
  std::string Discipline, NomDiscipline, ModaliteService;
  std::string ModaliteAffectation, DateAffectation;
  std::string Inspection, Note;
  bool GradeVisible() const { return !Grade.empty() || !DateGrade.empty() || !Echelon.empty() || !DateEchelon.empty(); }
  bool RecrutementVisible() const { return !NomDiscipline.empty() || !ModaliteService.empty(); }
  bool AffectationVisible() const { return !ModaliteAffectation.empty() || !DateAffectation.empty(); }
  bool InspectionVisible() const { return !Inspection.empty(); }
};

// loginVisible: the debug option is on and the login command is shown or the signed-in user is
// this teacher (professeurConnecte, 0 for none).
TVueIdentiteProfesseur LireVueIdentiteProfesseur(TNetBase* base, std::uint32_t professeur, bool loginVisible);
bool LoginVisibleProfesseur(std::uint32_t professeur, std::uint32_t professeurConnecte, bool commandeLoginVisible);

// ---- Several teachers

// The six multi-selection lists by their tag.
enum class ValeurMulti : std::uint8_t { Pays = 1, Grade, Echelon, Discipline, ModaliteService, ModaliteAffectation };
inline constexpr ValeurMulti ValeursMulti[] = {ValeurMulti::Pays,       ValeurMulti::Grade,
                                               ValeurMulti::Echelon,    ValeurMulti::Discipline,
                                               ValeurMulti::ModaliteService, ValeurMulti::ModaliteAffectation};

// The SMS check box: its state and whether it may be greyed.
enum class EtatCase : std::uint8_t { NonCochee, Cochee, Grisee };
struct TEtatCaseSMS {
  EtatCase Etat = EtatCase::NonCochee;
  bool GrisAutorise = false;
};

class THandleMultiSelIdentProfesseur {
 public:
  // The selection analysed in its order: the first teacher's record is the reference.
  void Analyser(TNetBase* base, const std::vector<std::uint32_t>& professeurs);
  std::vector<std::uint32_t> Professeurs, AcceptentSMS, RefusentSMS, SansPortable;
  TypeInfosProfesseur Reference;
  bool Differents[7] = {};  // by tag
  bool Differe(ValeurMulti v) const { return Differents[static_cast<std::size_t>(v)]; }

  TEtatCaseSMS EtatCaseSMS() const;
  // The state the box took: unchecked refuses for all, checked accepts for all but those without
  // a mobile number, grey gives each teacher back his own value. In one transaction; the answer:
  // the order's success; sansPortable the count of teachers left refusing.
  bool AppliquerAccepteSMS(TNetBase* base, EtatCase etat, std::size_t& sansPortable) const;
};

// A list's items: "FicAffInfosProfesseurIdentTelQuel" (as is) first, then the none item carrying
// the kind's empty article, then the articles; the echelons " ", "1" to "11" carry 0 to 11.
TListeGenre ItemsMulti(TNetBase* base, ValeurMulti valeur);
// The item to show: 0 when the teachers differ, else the item carrying the shared value (item 1
// for a shared 0).
int ItemMulti(const TListeGenre& items, const THandleMultiSelIdentProfesseur& selection, ValeurMulti valeur);
std::uint32_t ValeurReference(const TypeInfosProfesseur& reference, ValeurMulti valeur);
// The order that gives every selected teacher the item's value, the records created when missing,
// in one transaction; item 0 sends nothing (false).
bool AppliquerValeurMulti(TNetBase* base, const std::vector<std::uint32_t>& professeurs, ValeurMulti valeur,
                          std::uint32_t numero);
// The diploma over the selection (its first 60 characters); an empty text sends nothing.
bool AppliquerDiplomeMulti(TNetBase* base, const std::vector<std::uint32_t>& professeurs, const std::string& texte);

}  // namespace brevanor
