#pragma once
// Stand-ins for the kinds the people's orders read by name and that are not built yet: the
// records that the meetings, councils, mail, text messages and subject choices keep about a
// person (the fields and array orders the people's deletions
// run), with a helper that registers them before a base is made.
#include <gtest/gtest.h>

#include <vector>

#include <cstring>

#include <algorithm>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "model/OutilsEleves.h"
#include "model/OutilsOrdres.h"
#include "model/administration/Civilites.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/SMSEnvoyes.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresGenres.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"
#include "model/reference/Disciplines.h"
#include "model/reference/classparts/PartiesDeClasse.h"

namespace brevanor::test {

// A record that names a person: three numbers, named per kind (the person, the kind of person,
// a link).
struct TypeDependantEssai {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t A = 0, B = 0, C = 0;
};
// "CONVOCATIONCONSEIL" (RessourceConvoquee, GenreConvoque, ConseilDeClasse),
// "INDISPONIBILITEPARTICIPANTCONSEIL" (ParticipantConseil, GenreParticipant, SessionConseil),
// "COURRIERENVOYE" (Destinataire, GenreDestinataire), "DISPONIBILITERENCONTRE" (Element,
// GenreElement), "RENCONTRE" (PointeurEleve), "RELATIONRENCONTRERESPONSABLE" (NumeroRencontre,
// NumeroResponsable), each with its deletion orders. The council sessions, class councils,
// convocations and participant unavailabilities are the program's own kinds. The meetings' order
// "TOrdreSupprimerTableauRencontreOuDetacherResponsable" takes the guardian out of each
// meeting, which goes when no guardian is left.
enum : std::size_t {
  DependantConvocation, DependantIndisponibilite, DependantCourrier, DependantDisponibilite,
  DependantRencontre, DependantLienRencontre, NombreDependantsEssai
};
extern const TGenreTable GenresDependantsEssai[NombreDependantsEssai];
// A dependant whose third number is this refuses its deletion.
inline constexpr std::uint32_t RefusDependantEssai = 4242;

// The dependants' kinds registered once, before the first base.
void EnregistrerGenresPersonnesEssai();

// A base of students with the stand-ins of the people's kinds, the empty civility and "Mme",
// the no-discipline article; helpers that make guardians, teachers and dependants.
class BasePersonnesEssai : public BaseElevesEssai {
 protected:
  void SetUp() override {
    EnregistrerGenresPersonnesEssai();
    BaseElevesEssai::SetUp();
    vide = Civilite("");
    madame = Civilite("Mme");
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerDisciplinesParDefaut(base, &r)) << TexteResultat(r);
  }
  // The civility of that label: the base's own when it has one (a new base has the defaults).
  std::uint32_t Civilite(std::string_view libelle) {
    if (ChercherCiviliteParLibelle(base, libelle)) return TypeQo::ArticleCourant(TableCivilite(base)->Curseur());
    TypeCivilite c;
    EcrireTexteCourt(&c.Libelle, 5, libelle);
    return Ajouter(GenreCivilite, &c);
  }
  // A guardian created through its order (current); its number (the test fails when refused).
  std::uint32_t Responsable(std::string_view nom, std::string_view prenoms = "Paul", std::string_view adresse = "1 rue") {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerResponsable(base, nom, prenoms, adresse, madame, &r)) << TexteResultat(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TAccesResponsables::Table(base)->Curseur());
  }
  std::uint32_t Professeur(std::string_view nom, std::string_view prenom) {
    TypeProfesseur p;
    TAccesProfesseurs::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, 30, nom);
    EcrireTexteCourt(&p.Prenom, 30, prenom);
    return Ajouter(GenreTableProfesseur, &p);
  }
  // A record of a dependants' kind naming a person.
  // A council session ending on that day (a period made for it when the base has none); with
  // places, that many places of placesParJour a day.
  std::uint32_t SessionConseilEssai(double dernierJour, std::int32_t places = 0, std::uint32_t placesParJour = 8);
  std::uint32_t Dependant(std::size_t genre, std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0) {
    TypeDependantEssai d;
    d.A = a;
    d.B = b;
    d.C = c;
    const TGenreTable& essai = GenresDependantsEssai[genre];
    TNetGenre* t = Table(essai);
    if (t == nullptr || &t->Genre() == &essai) return Ajouter(essai, &d);
    // The system's own kind stands in the stand-in's place: its fields of the same names take
    // the values.
    const TGenreTable& reel = t->Genre();
    std::vector<std::uint8_t> article(reel.TailleMemoire, 0);
    for (const TChampGenre& champ : essai.Champs) {
      if (champ.Memoire < 8) continue;
      const std::int32_t i = reel.Champ(champ.Nom);
      if (i < 0) continue;
      std::uint32_t valeur = 0;
      std::memcpy(&valeur, reinterpret_cast<const std::uint8_t*>(&d) + champ.Memoire, 4);
      const TChampGenre& cible = reel.Champs[static_cast<std::size_t>(i)];
      std::memcpy(article.data() + cible.Memoire, &valeur, std::min<std::uint32_t>(cible.Octets(), 4));
    }
    return Ajouter(reel, article.data());
  }
  // A class council of the session (the stand-in's, or the system's kind's when it stands there).
  // A council of the session, written straight into its table (its course is not checked here).
  std::uint32_t ConseilEssai(std::uint32_t session);
  std::uint32_t NombreDe(std::size_t genre) { return Table(GenresDependantsEssai[genre])->NombreArticles(); }
  // A sent SMS to the person of that recipient kind (1 guardian, 2 student), written straight
  // into its table under an identifier of its own.
  std::uint32_t SMSA(std::uint32_t personne, std::uint8_t genre) {
    TypeSMS s;
    EcrireTexteCourt(&s.PNSMID, LongueurPNSMID, "P" + std::to_string(++smsEnvoyes));
    s.GenreDestinataire = genre;
    s.Destinataire = personne;
    return Ajouter(GenreSMS, &s);
  }
  std::uint32_t NombreSMS() { return TableSMS(base)->NombreArticles(); }
  std::uint32_t Classe(std::string_view nom) {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, nom);
    return Ajouter(GenreTableClasse, &c);
  }
  std::uint32_t Partie(std::string_view nom, std::uint32_t classe) {
    TypePartieDeClasse p;
    EcrireTexteCourt(&p.Nom, 16, nom);
    p.Classe = classe;
    return Ajouter(GenreTablePartieDeClasse, &p);
  }
  // The student linked to the class (genre 2) or part (3) by the creation order (the test fails
  // when refused).
  void Lier(std::uint32_t eleve, std::uint32_t ressource, std::uint8_t genre = 2) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerRelationRessourceEleve(base, ressource, eleve, genre, &r)) << TexteResultat(r);
    Liberer(r);
  }
  // The messages of the table's checks (with their corrections when asked); empty when sound.
  static std::string Verifier(TNetGenre* table, bool corriger) {
    TypeOptionsVerification options = OptionVerification(OV_AvecMessage);
    if (corriger) options |= OptionVerification(OV_AvecCorrection);
    auto o = CreerPossede<TOptionsVerification>(OV_Globale, options, false);
    TErreur* e = table->Verifier(o.get());
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  }
  std::uint32_t vide = 0, madame = 0;
  std::uint32_t smsEnvoyes = 0;
};

}  // namespace brevanor::test
