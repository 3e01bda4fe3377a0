/*
 * Turns the XML text of a ".fet" file into a TDescriptionFet. ChargerFet checks the size and reads
 * the file, LireFet parses the text, and TLecteurFet walks the resulting tree to fill the
 * description. The walk first gathers the lists of names and holds back activities and
 * constraints, since these refer to days, hours and resources that may be declared later in the
 * file. Numbers out of range and lists that contradict their declared count raise EErreurFet,
 * while unknown constructs and names are counted in NonConvertis and reading goes on. ResumeFet
 * turns the finished description into printable lines.
 */
#include "fet/LecteurFet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>
#include <unordered_map>

#include "platform/Xml.h"

namespace brevanor::fet {

namespace {

using platform::TElementXml;

// Trims spaces, tabs and line ends without copying: the result points into the caller's text and
// must not outlive it. For "  Lundi\n" the first kept character is at 2 and the last at 6, so the
// length is 6 - 2 + 1 = 5. Text made of blanks alone gives an empty view.
std::string_view fetSansBlancs(std::string_view t) {
  const std::size_t debut = t.find_first_not_of(" \t\r\n");
  if (debut == std::string_view::npos) return {};
  return t.substr(debut, t.find_last_not_of(" \t\r\n") - debut + 1);
}

// An element without text reads as an empty string, so callers cannot tell it from one that holds
// only blanks.
std::string fetTexte(const TElementXml& e) {
  const std::optional<std::string> t = e.Texte();
  return t ? std::string(fetSansBlancs(*t)) : std::string();
}

// Looks at direct children only and stops at the first match; later children of the same name are
// not seen through it.
std::optional<TElementXml> fetEnfant(const TElementXml& e, std::string_view nom) {
  for (const TElementXml& c : e.Enfants())
    if (c.NomLocal() == nom) return c;
  return std::nullopt;
}

std::string fetTexteEnfant(const TElementXml& e, std::string_view nom) {
  const std::optional<TElementXml> c = fetEnfant(e, nom);
  return c ? fetTexte(*c) : std::string();
}

// Accepts a number only if it fills the whole trimmed text and lies within the bounds, both
// included. With bounds 1 and 8, "8" passes, while "8h" stops before the end, "9" is too large and
// an empty text has no number: all three throw, with quoi naming the field in the message.
std::int64_t fetEntier(std::string_view texte, std::int64_t minimum, std::int64_t maximum, std::string_view quoi) {
  const std::string_view t = fetSansBlancs(texte);
  std::int64_t v = 0;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || erreur != std::errc() || fin != t.data() + t.size() || v < minimum || v > maximum)
    throw EErreurFet("valeur incorrecte pour " + std::string(quoi) + " : \"" + std::string(t) + "\"");
  return v;
}

// The default serves only when the element is absent, and is not checked against the bounds. An
// element that is present but empty goes through fetEntier and throws. The bounds given must fit
// in 32 bits, because the result is narrowed.
std::int32_t fetEntierEnfant(const TElementXml& e, std::string_view nom, std::int64_t minimum, std::int64_t maximum,
                             std::int32_t defaut) {
  const std::optional<TElementXml> c = fetEnfant(e, nom);
  if (!c) return defaut;
  return static_cast<std::int32_t>(fetEntier(fetTexte(*c), minimum, maximum, nom));
}

// A constraint without a weight counts as 100, fully compulsory. Decimals such as "99.5" are
// accepted, "100%" is not. The finite test matters because from_chars also reads "nan", which
// would pass both range comparisons.
double fetPoids(const TElementXml& e) {
  const std::optional<TElementXml> c = fetEnfant(e, "Weight_Percentage");
  if (!c) return 100;
  const std::string t = fetTexte(*c);
  double v = 0;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || erreur != std::errc() || fin != t.data() + t.size() || !std::isfinite(v) || v < 0 || v > 100)
    throw EErreurFet("poids incorrect : \"" + t + "\"");
  return v;
}

// Only the exact text "false" answers true. A missing element or any other text leaves the
// activity or constraint active.
bool fetFaux(const TElementXml& e, std::string_view nom) {
  const std::optional<TElementXml> c = fetEnfant(e, nom);
  return c && fetTexte(*c) == "false";
}

// A day or an hour: its Name child, or its own text in older files.
std::string fetNomDeListe(const TElementXml& e) {
  const std::optional<TElementXml> nom = fetEnfant(e, "Name");
  return nom ? fetTexte(*nom) : fetTexte(e);
}

// A list of names with its declared count.
std::vector<std::string> fetLireListe(const TElementXml& liste, std::string_view element, std::string_view compte,
                                      std::size_t maximum) {
  // The declared count is compared after the loop because it may stand before or after the names.
  // It is optional, but when given it must match: a count of 5 with four names throws, as does a
  // list with no name at all or more than the maximum.
  std::vector<std::string> noms;
  std::optional<std::int64_t> declare;
  for (const TElementXml& c : liste.Enfants()) {
    if (c.NomLocal() == element) noms.push_back(fetNomDeListe(c));
    if (c.NomLocal() == compte) declare = fetEntier(fetTexte(c), 0, static_cast<std::int64_t>(maximum), compte);
  }
  if (noms.empty() || noms.size() > maximum || (declare && static_cast<std::size_t>(*declare) != noms.size()))
    throw EErreurFet("liste incorrecte : " + std::string(liste.NomLocal()));
  return noms;
}

// Maps each name to its position. emplace keeps the first entry, so in {"A", "B", "A"} the name A
// stays at 0 and the later duplicate can no longer be reached by name.
std::unordered_map<std::string, std::uint32_t> fetIndex(const std::vector<std::string>& noms) {
  std::unordered_map<std::string, std::uint32_t> index;
  for (std::uint32_t i = 0; i < noms.size(); ++i) index.emplace(noms[i], i);
  return index;
}

// Reads one document into the description it is given. Its name sets and its list of leftovers
// build up during Lire, so an instance serves a single reading.
class TLecteurFet {
 public:
  explicit TLecteurFet(TDescriptionFet& d) : D(d) {}

  // Takes the sections in whatever order the file has them, then works in a fixed order: name
  // indexes, activities, constraints, and last the count of what was set aside.
  void Lire(const TElementXml& racine) {
    if (racine.NomLocal() != "fet") throw EErreurFet("ce n'est pas un fichier \"fet\"");
    D.Version = racine.Attribut("version").value_or("");
    // Held until all sections have been seen: an activity checks its teachers, subject and
    // students against the name sets, and a constraint turns day and hour names into positions.
    std::vector<TElementXml> activites;
    std::vector<std::pair<TElementXml, bool>> contraintes;
    for (const TElementXml& c : racine.Enfants()) {
      const std::string nom = c.NomLocal();
      if (nom == "Institution_Name") {
        D.Etablissement = fetTexte(c);
      } else if (nom == "Comments") {
      } else if (nom == "Days_List") {
        D.Jours = fetLireListe(c, "Day", "Number_of_Days", JoursMaxFet);
      } else if (nom == "Hours_List") {
        D.Heures = fetLireListe(c, "Hour", "Number_of_Hours", HeuresMaxFet);
      } else if (nom == "Subjects_List") {
        LireNoms(c, "Subject", D.Matieres);
      } else if (nom == "Teachers_List") {
        LireNoms(c, "Teacher", D.Professeurs);
      } else if (nom == "Students_List") {
        LireEleves(c);
      } else if (nom == "Rooms_List") {
        LireSalles(c);
      } else if (nom == "Activities_List") {
        for (const TElementXml& a : c.Enfants()) (a.NomLocal() == "Activity" ? activites : autres).push_back(a);
      } else if (nom == "Time_Constraints_List" || nom == "Space_Constraints_List") {
        // The flag remembers which of the two lists the constraint came from, as both are read by
        // the same method afterwards.
        for (const TElementXml& k : c.Enfants()) contraintes.emplace_back(k, nom == "Space_Constraints_List");
      } else {
        autres.push_back(c);
      }
    }
    // Without a grid there would be no upper bound for durations and maxima, and no position for a
    // slot.
    if (D.Jours.empty() || D.Heures.empty()) throw EErreurFet("jours ou heures absents");
    Jours = fetIndex(D.Jours);
    Heures = fetIndex(D.Heures);
    // The students' names are not copied here: LireEleves has already put them in Eleves while
    // reading the years.
    for (const std::string& p : D.Professeurs) Professeurs.insert(p);
    for (const std::string& m : D.Matieres) Matieres.insert(m);
    for (const TSalleFet& s : D.Salles) Salles.insert(s.Nom);
    for (const TElementXml& a : activites) LireActivite(a);
    for (const auto& [k, espace] : contraintes) LireContrainte(k, espace);
    // An element with children is counted through them, under their names; one without children is
    // counted under its own. An unknown section holding three "X" elements thus adds 3 to "X" and
    // nothing for the section itself.
    for (const TElementXml& e : autres) {
      const std::vector<TElementXml> enfants = e.Enfants();
      if (enfants.empty()) ++D.NonConvertis[e.NomLocal()];
      for (const TElementXml& f : enfants) ++D.NonConvertis[f.NomLocal()];
    }
  }

 private:
  // Unlike fetLireListe, accepts an empty list and compares no declared count. Whatever is not the
  // expected element, such a count included, is set aside for the final tally.
  void LireNoms(const TElementXml& liste, std::string_view element, std::vector<std::string>& noms) {
    for (const TElementXml& c : liste.Enfants())
      if (c.NomLocal() == element)
        noms.push_back(fetNomDeListe(c));
      else
        autres.push_back(c);
  }

  static std::int32_t Effectif(const TElementXml& e) {
    return fetEntierEnfant(e, "Number_of_Students", 0, 1000000, 0);
  }

  // Years, groups and subgroups are kept as a tree in the description, but their names all go into
  // the one set Eleves, so that an activity or a constraint may name any of the three levels. A
  // subgroup listed under two groups appears in both and once in the set. Other children of a year
  // or group are passed over without being counted.
  void LireEleves(const TElementXml& liste) {
    for (const TElementXml& a : liste.Enfants()) {
      if (a.NomLocal() != "Year") {
        autres.push_back(a);
        continue;
      }
      TAnneeFet annee{fetTexteEnfant(a, "Name"), Effectif(a), {}};
      Eleves.insert(annee.Nom);
      for (const TElementXml& g : a.Enfants()) {
        if (g.NomLocal() != "Group") continue;
        TGroupeFet groupe{fetTexteEnfant(g, "Name"), Effectif(g), {}};
        Eleves.insert(groupe.Nom);
        for (const TElementXml& s : g.Enfants()) {
          if (s.NomLocal() != "Subgroup") continue;
          groupe.SousGroupes.push_back({fetTexteEnfant(s, "Name"), Effectif(s)});
          Eleves.insert(groupe.SousGroupes.back().Nom);
        }
        annee.Groupes.push_back(std::move(groupe));
      }
      D.Annees.push_back(std::move(annee));
    }
  }

  void LireSalles(const TElementXml& liste) {
    for (const TElementXml& s : liste.Enfants()) {
      if (s.NomLocal() != "Room") {
        autres.push_back(s);
        continue;
      }
      D.Salles.push_back({fetTexteEnfant(s, "Name"), fetEntierEnfant(s, "Capacity", 0, 1000000000, 0)});
      // A virtual room still enters the list as an ordinary room, so that constraints can name it;
      // the count records that its virtual side is lost.
      if (fetEnfant(s, "Virtual") && fetTexteEnfant(s, "Virtual") == "true") ++D.NonConvertis["Room (virtuelle)"];
    }
  }

  // Groups the refusals by construct and reason, under keys such as "Activity (professeur
  // inconnu)".
  void Inconnu(std::string_view construction, std::string_view quoi) {
    ++D.NonConvertis[std::string(construction) + " (" + std::string(quoi) + ")"];
  }

  // An inactive activity is dropped before any of its fields are checked, so a wrong value in it
  // does not stop the reading. In an active one, an unknown teacher, subject or students set is
  // counted but its name is still kept in the activity.
  void LireActivite(const TElementXml& a) {
    if (fetFaux(a, "Active")) {
      ++D.ActivitesInactives;
      return;
    }
    TActiviteFet act;
    const std::int64_t heures = static_cast<std::int64_t>(D.Heures.size());
    act.Id = fetEntierEnfant(a, "Id", 0, INT32_MAX, 0);
    act.Groupe = fetEntierEnfant(a, "Activity_Group_Id", 0, INT32_MAX, 0);
    act.Duree = fetEntierEnfant(a, "Duration", 1, heures, 1);
    // The total lies between the activity's own duration and the size of the grid: with 5 days of
    // 8 hours, a part of 2 hours accepts 2 to 40. When absent, it equals the part's duration, as
    // for an activity that is not split.
    act.DureeTotale = fetEntierEnfant(a, "Total_Duration", act.Duree, heures * static_cast<std::int64_t>(D.Jours.size()),
                                      act.Duree);
    for (const TElementXml& c : a.Enfants()) {
      const std::string nom = c.NomLocal();
      if (nom == "Teacher") {
        act.Professeurs.push_back(fetTexte(c));
        if (!Professeurs.contains(act.Professeurs.back())) Inconnu("Activity", "professeur inconnu");
      } else if (nom == "Subject") {
        act.Matiere = fetTexte(c);
        if (!Matieres.contains(act.Matiere)) Inconnu("Activity", "matière inconnue");
      } else if (nom == "Students") {
        act.Eleves.push_back(fetTexte(c));
        if (!Eleves.contains(act.Eleves.back())) Inconnu("Activity", "ensemble d'élèves inconnu");
      } else if (nom == "Activity_Tag") {
        act.Etiquettes.push_back(fetTexte(c));
      } else if (nom == "Number_Of_Students") {
        // The element is counted as not converted because TActiviteFet receives no number of
        // students from it.
        ++D.NonConvertis[nom];
      }
    }
    D.Activites.push_back(std::move(act));
  }

  // The slots of a constraint; a slot naming an unknown day or hour is left out and counted.
  std::vector<TCreneauFet> Creneaux(const TElementXml& k, std::string_view element, std::string_view compte) {
    std::vector<TCreneauFet> creneaux;
    std::optional<std::int64_t> declare;
    // Counts every slot element, even those left out below, because the declared count covers them
    // too. With 3 declared and one naming an unknown day, lus is 3 and two slots are returned
    // without an error; with only two elements present, it throws.
    std::size_t lus = 0;
    for (const TElementXml& c : k.Enfants()) {
      if (c.NomLocal() == compte) declare = fetEntier(fetTexte(c), 0, JoursMaxFet * HeuresMaxFet, compte);
      if (c.NomLocal() != element) continue;
      ++lus;
      const auto jour = Jours.find(fetTexteEnfant(c, "Day"));
      const auto heure = Heures.find(fetTexteEnfant(c, "Hour"));
      if (jour == Jours.end() || heure == Heures.end()) {
        Inconnu(k.NomLocal(), "créneau inconnu");
        continue;
      }
      creneaux.push_back({jour->second, heure->second});
    }
    if (declare && static_cast<std::size_t>(*declare) != lus)
      throw EErreurFet("nombre de créneaux incorrect : " + k.NomLocal());
    return creneaux;
  }

  // The resource a constraint names under that element; false (counted) when it names nothing.
  bool Ressource(const TElementXml& k, std::string_view element, TGenreRessourceFet genre, std::string& nom) {
    // The name is written out before the check, so the caller's string is changed even when the
    // answer is false. A missing element gives an empty name, looked up like any other.
    nom = fetTexteEnfant(k, element);
    const std::set<std::string, std::less<>>& connus =
        genre == TGenreRessourceFet::Professeur ? Professeurs : genre == TGenreRessourceFet::Eleves ? Eleves : Salles;
    if (connus.contains(nom)) return true;
    Inconnu(k.NomLocal(), "ressource inconnue");
    return false;
  }

  // Nothing is recorded when the resource is unknown: the constraint then leaves only its count
  // here, besides the generic record made earlier.
  void Indisponibilite(const TElementXml& k, std::string_view element, TGenreRessourceFet genre) {
    TIndisponibiliteFet i{genre, {}, fetPoids(k), {}};
    if (!Ressource(k, element, genre, i.Nom)) return;
    i.Creneaux = Creneaux(k, "Not_Available_Time", "Number_of_Not_Available_Times");
    D.Indisponibilites.push_back(std::move(i));
  }

  // A maximum of one resource (element not empty) or of every one.
  void Maximum(const TElementXml& k, TGenreMaximumFet genre, TGenreRessourceFet ressource, std::string_view element,
               std::string_view valeur, std::int64_t borne) {
    // An empty element name means that the rule applies to every teacher or every students set,
    // and the kind of resource is changed accordingly. The value is capped at borne: 12 hours a
    // day on a grid of 8 is stored as 8.
    TMaximumFet m{genre, ressource, {}, 0, fetPoids(k)};
    if (!element.empty() && !Ressource(k, element, ressource, m.Nom)) return;
    if (element.empty())
      m.Ressource = ressource == TGenreRessourceFet::Professeur ? TGenreRessourceFet::TousProfesseurs
                                                                : TGenreRessourceFet::TousEleves;
    // A maximum above what the grid holds is taken and simply cannot bind.
    m.Valeur = static_cast<std::int32_t>(std::min<std::int64_t>(fetEntierEnfant(k, valeur, 0, INT32_MAX, 0), borne));
    // The default of 0 used just above would otherwise turn a missing value into a maximum of
    // zero, the strictest rule possible.
    if (!fetEnfant(k, valeur)) throw EErreurFet("valeur absente : " + k.NomLocal());
    D.Maxima.push_back(std::move(m));
  }

  // The constraint as it stands: its plain fields, listed activities and slots.
  void Generique(const TElementXml& k, bool espace) {
    // Makes one record for each active constraint, including kinds that LireContrainte then counts
    // as not converted. The records follow the file's order, on which the reasons given by the
    // base's builder rely.
    TContrainteFet g;
    g.Genre = k.NomLocal();
    g.Poids = fetPoids(k);
    g.Espace = espace;
    for (const TElementXml& c : k.Enfants()) {
      const std::string nom = c.NomLocal();
      const std::vector<TElementXml> enfants = c.Enfants();
      // A child without children is a plain field; one with children can only contribute a slot.
      if (enfants.empty()) {
        const std::string texte = fetTexte(c);
        if (nom == "Activity_Id") {
          g.Activites.push_back(static_cast<std::int32_t>(fetEntier(texte, 0, INT32_MAX, nom)));
        } else {
          // Champs keeps the first value of a repeated field, since try_emplace does not replace,
          // while Listes keeps them all in order. Two "Room" fields R1 and R2 give R1 in Champs
          // and both in Listes.
          g.Champs.try_emplace(nom, texte);
          g.Listes[nom].push_back(texte);
        }
        continue;
      }
      std::string jour, heure;
      bool avecJour = false, avecHeure = false;
      for (const TElementXml& e : enfants) {
        const std::string n = e.NomLocal();
        // Compares the end of the name, so that prefixed names such as "Preferred_Day" are
        // recognised as well as "Day". The length is tested first because the subtraction would
        // wrap around on a shorter name.
        if (n.size() >= 3 && n.compare(n.size() - 3, 3, "Day") == 0) jour = fetTexte(e), avecJour = true;
        if (n.size() >= 4 && n.compare(n.size() - 4, 4, "Hour") == 0) heure = fetTexte(e), avecHeure = true;
      }
      // A nested element that lacks either the day or the hour is no slot and adds nothing to the
      // record.
      if (!avecJour || !avecHeure) continue;
      const auto j = Jours.find(jour);
      const auto h = Heures.find(heure);
      // An unknown day or hour only raises a flag here, so that a reader of the record knows its
      // slots are incomplete. The count in NonConvertis is left to Creneaux, for the kinds that go
      // through it.
      if (j == Jours.end() || h == Heures.end())
        g.CreneauInconnu = true;
      else
        g.Creneaux.push_back({j->second, h->second});
    }
    D.Contraintes.push_back(std::move(g));
  }

  // Records an active constraint twice when its kind is known: once in general form, once as the
  // unavailability, break or maximum it expresses. An inactive one is only counted.
  void LireContrainte(const TElementXml& k, bool espace) {
    using G = TGenreMaximumFet;
    using R = TGenreRessourceFet;
    if (fetFaux(k, "Active")) {
      ++D.ContraintesInactives;
      return;
    }
    Generique(k, espace);
    const std::string nom = k.NomLocal();
    const std::int64_t heures = static_cast<std::int64_t>(D.Heures.size());
    const std::int64_t jours = static_cast<std::int64_t>(D.Jours.size());
    // Bounds the gaps per week by the whole grid, whereas gaps per day are bounded by the hours of
    // one day: 40 and 8 for 5 days of 8 hours.
    const std::int64_t places = heures * jours;
    if (nom == "ConstraintBasicCompulsoryTime" || nom == "ConstraintBasicCompulsorySpace") {
      (void)fetPoids(k);  // what every timetable respects anyway
    } else if (nom == "ConstraintTeacherNotAvailableTimes") {
      Indisponibilite(k, "Teacher", R::Professeur);
    } else if (nom == "ConstraintStudentsSetNotAvailableTimes") {
      Indisponibilite(k, "Students", R::Eleves);
    } else if (nom == "ConstraintRoomNotAvailableTimes") {
      Indisponibilite(k, "Room", R::Salle);
    } else if (nom == "ConstraintBreakTimes") {
      (void)fetPoids(k);
      // Slots of several break constraints run together in one list, without their weight, which
      // remains only in the generic record.
      for (const TCreneauFet& c : Creneaux(k, "Break_Time", "Number_of_Break_Times")) D.Pauses.push_back(c);
    } else if (nom == "ConstraintTeacherMaxHoursDaily") {
      Maximum(k, G::HeuresParJour, R::Professeur, "Teacher_Name", "Maximum_Hours_Daily", heures);
    } else if (nom == "ConstraintTeachersMaxHoursDaily") {
      // The empty braces in place of an element name select the form that applies to all teachers;
      // the same holds for the other plural constraints below.
      Maximum(k, G::HeuresParJour, R::Professeur, {}, "Maximum_Hours_Daily", heures);
    } else if (nom == "ConstraintStudentsSetMaxHoursDaily") {
      Maximum(k, G::HeuresParJour, R::Eleves, "Students", "Maximum_Hours_Daily", heures);
    } else if (nom == "ConstraintStudentsMaxHoursDaily") {
      Maximum(k, G::HeuresParJour, R::Eleves, {}, "Maximum_Hours_Daily", heures);
    } else if (nom == "ConstraintTeacherMaxDaysPerWeek") {
      Maximum(k, G::JoursParSemaine, R::Professeur, "Teacher_Name", "Max_Days_Per_Week", jours);
    } else if (nom == "ConstraintTeachersMaxDaysPerWeek") {
      Maximum(k, G::JoursParSemaine, R::Professeur, {}, "Max_Days_Per_Week", jours);
    } else if (nom == "ConstraintTeacherMaxGapsPerWeek") {
      Maximum(k, G::TrousParSemaine, R::Professeur, "Teacher_Name", "Max_Gaps", places);
    } else if (nom == "ConstraintTeachersMaxGapsPerWeek") {
      Maximum(k, G::TrousParSemaine, R::Professeur, {}, "Max_Gaps", places);
    } else if (nom == "ConstraintTeacherMaxGapsPerDay") {
      Maximum(k, G::TrousParJour, R::Professeur, "Teacher_Name", "Max_Gaps", heures);
    } else if (nom == "ConstraintTeachersMaxGapsPerDay") {
      Maximum(k, G::TrousParJour, R::Professeur, {}, "Max_Gaps", heures);
    } else if (nom == "ConstraintStudentsSetMaxGapsPerWeek") {
      Maximum(k, G::TrousParSemaine, R::Eleves, "Students", "Max_Gaps", places);
    } else if (nom == "ConstraintStudentsMaxGapsPerWeek") {
      Maximum(k, G::TrousParSemaine, R::Eleves, {}, "Max_Gaps", places);
    } else if (nom == "ConstraintStudentsSetMaxGapsPerDay") {
      Maximum(k, G::TrousParJour, R::Eleves, "Students", "Max_Gaps", heures);
    } else if (nom == "ConstraintStudentsMaxGapsPerDay") {
      Maximum(k, G::TrousParJour, R::Eleves, {}, "Max_Gaps", heures);
    } else {
      // Counted by its name, although its fields, activities and slots remain available in
      // D.Contraintes.
      ++D.NonConvertis[nom];
    }
  }

  // A reference, not a copy: the caller's description must outlive the reader.
  TDescriptionFet& D;
  // Elements no method understood, gathered from all sections and counted once at the end of Lire.
  std::vector<TElementXml> autres;
  std::unordered_map<std::string, std::uint32_t> Jours, Heures;
  std::set<std::string, std::less<>> Professeurs, Matieres, Salles, Eleves;
};

}  // namespace

// Returns a reference, so a missing field needs a string that lasts: the static empty one. A
// missing field and an empty one look the same to the caller.
const std::string& TContrainteFet::Champ(std::string_view nom) const {
  static const std::string vide;
  const auto it = Champs.find(nom);
  return it != Champs.end() ? it->second : vide;
}

// Never throws, unlike fetEntier: a missing field, an overflow or trailing characters all give the
// default. With a default of 0, "7" gives 7 and "7 h" gives 0. No range is checked.
std::int64_t TContrainteFet::Entier(std::string_view nom, std::int64_t defaut) const {
  const std::string_view t = fetSansBlancs(Champ(nom));
  std::int64_t v = 0;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
  return t.empty() || erreur != std::errc() || fin != t.data() + t.size() ? defaut : v;
}

// Group 0 marks an activity that is not split, so asking for it returns nothing rather than all
// such activities. The pointers lead into Activites and stay valid only while that vector is not
// changed.
std::vector<const TActiviteFet*> TDescriptionFet::Parties(std::int32_t groupe) const {
  std::vector<const TActiviteFet*> parties;
  for (const TActiviteFet& a : Activites)
    if (groupe != 0 && a.Groupe == groupe) parties.push_back(&a);
  return parties;
}

// Adds up the occurrences, not the number of distinct kinds: 3 of one and 2 of another make 5.
std::size_t TDescriptionFet::NombreNonConvertis() const {
  std::size_t n = 0;
  for (const auto& [nom, nombre] : NonConvertis) n += nombre;
  return n;
}

std::vector<std::string> ResumeFet(const TDescriptionFet& d) {
  std::size_t groupes = 0, sousGroupes = 0, parties = 0;
  for (const TAnneeFet& a : d.Annees) {
    groupes += a.Groupes.size();
    for (const TGroupeFet& g : a.Groupes) sousGroupes += g.SousGroupes.size();
  }
  // Counts the parts themselves: an activity split in three adds 3, not 1.
  for (const TActiviteFet& a : d.Activites)
    if (a.Groupe != 0) ++parties;
  auto n = [](std::size_t v) { return std::to_string(v); };
  std::vector<std::string> lignes = {
      "Jours : " + n(d.Jours.size()) + ", heures par jour : " + n(d.Heures.size()),
      "Professeurs : " + n(d.Professeurs.size()) + ", matières : " + n(d.Matieres.size()) + ", salles : " +
          n(d.Salles.size()),
      "Années : " + n(d.Annees.size()) + ", groupes : " + n(groupes) + ", sous-groupes : " + n(sousGroupes),
      "Activités : " + n(d.Activites.size()) + " (dont parties d'activités fractionnées : " + n(parties) +
          ", inactives ignorées : " + n(d.ActivitesInactives) + ")",
      "Indisponibilités : " + n(d.Indisponibilites.size()) + ", pauses : " + n(d.Pauses.size()) + ", maxima : " +
          n(d.Maxima.size()) + ", contraintes inactives : " + n(d.ContraintesInactives),
      "Non converti : " + n(d.NombreNonConvertis())};
  // The details follow their total in the map's order, by name, and are indented under it.
  for (const auto& [nom, nombre] : d.NonConvertis) lignes.push_back("  " + nom + " : " + n(nombre));
  return lignes;
}

// The size is checked before parsing and the nesting depth during it, which bounds the work a text
// can ask for. Parser errors are rethrown as EErreurFet, so callers have a single exception type
// to handle.
TDescriptionFet LireFet(std::string_view texte) {
  if (texte.size() > TailleMaxFet) throw EErreurFet("fichier trop grand");
  platform::TDocumentXml document;
  try {
    document.Charger(texte, ProfondeurMaxFet);
  } catch (const platform::EErreurXml& e) {
    throw EErreurFet(std::string("XML illisible : ") + e.what());
  }
  const TElementXml racine = document.Racine();
  if (racine.EstNul()) throw EErreurFet("document vide");
  TDescriptionFet d;
  TLecteurFet(d).Lire(racine);
  return d;
}

// Asks for the size first, so that a file over the limit is refused before it is loaded into
// memory.
TDescriptionFet ChargerFet(const std::string& chemin) {
  std::error_code ec;
  const std::uintmax_t taille = std::filesystem::file_size(chemin, ec);
  if (ec) throw EErreurFet("lecture impossible : " + chemin);
  if (taille > TailleMaxFet) throw EErreurFet("fichier trop grand : " + chemin);
  // Binary mode keeps the bytes as they are; the XML parser receives them unconverted.
  std::ifstream f(chemin, std::ios::binary);
  std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // A file that could not be opened leaves the stream failed without having reached its end, and
  // is refused here instead of passing for an empty document.
  if (!f && !f.eof()) throw EErreurFet("lecture impossible : " + chemin);
  // The size is tested again on what was really read, since the file may have grown after the
  // first check.
  if (texte.size() > TailleMaxFet) throw EErreurFet("fichier trop grand : " + chemin);
  return LireFet(texte);
}

}  // namespace brevanor::fet
