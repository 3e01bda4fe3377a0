#include "ui/resources/models/RoutinesListes.h"

#include "kernel/Traduire.h"
#include "platform/Texte.h"

namespace brevanor {

std::int32_t RechercherDisciplineParCode(ITableDisciplinesParCode& disciplines, const std::string& texte) {
  disciplines.EmpilerPosition();
  std::int32_t position = 0;
  if (disciplines.ChercherCode(platform::PremiersCaracteres(texte, LongueurCodeDiscipline))) {
    position = disciplines.PositionCourante();
  } else {
    disciplines.AllerAuDernier();
    position = disciplines.Nombre();
  }
  disciplines.DepilerPosition();
  return position;
}

std::int32_t NombreConseilsProfesseur(ISourceConseilsProfesseur& source, std::uint32_t periode, bool obligatoiresSeuls) {
  std::int32_t nombre = 0;
  source.PourChaqueSession(periode, [&](std::uint32_t session) {
    source.PourChaqueLienProfesseur([&](std::uint32_t cours, bool obligatoire) {
      if (source.StatutCours(cours) == StatutCoursConseilDeClasse && source.ExisteConseil(session, cours) &&
          (!obligatoiresSeuls || obligatoire))
        ++nombre;
    });
  });
  return nombre;
}

std::string LibellePeriodeConseilChoisie(const std::string* libellePeriodeChoisie) {
  std::string libelle =
      libellePeriodeChoisie != nullptr ? platform::PremiersCaracteres(*libellePeriodeChoisie, 2) : std::string();
  if (libelle.empty()) TraduireCle("FicRessoTous", libelle);
  return libelle;
}

}  // namespace brevanor
